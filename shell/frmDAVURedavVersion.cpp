/*
 * Shows the version window: the program's name, version and picture, with one button for help and
 * one to close. A click on the picture does the same as the help button, which shows the help and
 * then closes the window.
 */
#include "shell/frmDAVURedavVersion.h"
#include "ui_frmDAVURedavVersion.h"

#include "core/screens/controls.h"
#include "core/screens/window_registry.h"
#include "shell/bas_ZORERoderidHelp.h"
#include "shell/pictures.h"

#include <QEvent>

frmDAVURedavVersion::frmDAVURedavVersion(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::frmDAVURedavVersion>())
{
    ui->setupUi(this);
    // The window is deleted once it is closed, so no pointer to it may be used after
    // closeHostedWindow.
    setAttribute(Qt::WA_DeleteOnClose);
    controls::applyFormConventions(this);

    // Form_Load: the version and its date.
    ui->LabelNo->setText(QStringLiteral("DAVURedav Ver") + QStringLiteral("1.20"));
    ui->LabelDate->setText(QStringLiteral("2020.12.14"));
    ui->Image1->setPixmap(pictures::versionPicture());
    ui->Image1->installEventFilter(this);

    connect(ui->cmdHelp, &QPushButton::clicked, this, &frmDAVURedavVersion::cmdHelp_Click);
    connect(ui->cmdOK, &QPushButton::clicked, this, &frmDAVURedavVersion::cmdOK_Click);
}

// Defined here, where the Ui class is complete, because unique_ptr needs the full type to delete
// it.
frmDAVURedavVersion::~frmDAVURedavVersion() = default;

void frmDAVURedavVersion::cmdHelp_Click()
{
    bas_ZORERoderidHelp::ShowHelp(this);
    closeHostedWindow(this);
}

void frmDAVURedavVersion::cmdOK_Click() { closeHostedWindow(this); }

bool frmDAVURedavVersion::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->Image1 && event->type() == QEvent::MouseButtonRelease) {
        cmdHelp_Click();
        // Returning true stops the release from going on to the picture.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
