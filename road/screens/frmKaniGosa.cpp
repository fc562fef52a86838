/*
 * Shows calculation results as lines in a list, in a window that deletes itself on close; its
 * caption comes from the window registry row of its object name, and "ＯＫ" closes it through
 * closeHostedWindow.
 */
#include "road/screens/frmKaniGosa.h"
#include "ui_frmKaniGosa.h"

#include "core/screens/controls.h"
#include "core/screens/window_registry.h"

frmKaniGosa::frmKaniGosa(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmKaniGosa>())
{
    // setupUi comes first, as it sets the object name that the caption lookup reads.
    ui->setupUi(this);
    setWindowTitle(QString::fromUtf8(windowRow(objectName())->caption));
    setAttribute(Qt::WA_DeleteOnClose);
    controls::makeList(ui->List1);
    controls::applyFormConventions(this);
    connect(ui->cmdOK, &QPushButton::clicked, this, [this] { closeHostedWindow(this); });
    setFocusProxy(ui->cmdOK);
}

frmKaniGosa::~frmKaniGosa() = default;

void frmKaniGosa::setLines(const std::vector<std::string>& lines)
{
    // The earlier lines are removed first, so each calculation shows only its own.
    ui->List1->clear();
    for (const std::string& line : lines)
        ui->List1->addItem(QString::fromStdString(line));
}
