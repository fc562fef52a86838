#include "core/screens/list_catalogue.h"
#include "ui_list_catalogue.h"

#include "core/screens/controls.h"

#include <QKeyEvent>

ListCatalogue::ListCatalogue(const QString& name, const QString& caption, const QStringList& entries,
                             QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ListCatalogue>())
{
    ui->setupUi(this);
    setObjectName(name);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    List1 = ui->List1;
    List1->addItems(entries);
    controls::makeList(List1);
    controls::applyFormConventions(this);
    ui->root->setAlignment(ui->cmdEnd, Qt::AlignRight);
    List1->installEventFilter(this);
    List1->viewport()->installEventFilter(this);

    // The list gives itself a current entry, unselected, when it takes the
    // focus: only an entry that is selected has been chosen.
    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && List1->item(row)->isSelected())
            List1_Click();
    });
    // A click selects its entry only after making it current: the click itself
    // chooses, a new entry always and the entry already chosen as the
    // catalogue says.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = List1->row(item);
        if (row != rowBeforeClick_ || choosesAgain(row + 1))
            List1_Click();
    });
    connect(ui->cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

ListCatalogue::~ListCatalogue() = default;

int ListCatalogue::chosenEntry() const { return List1->currentRow() + 1; }

bool ListCatalogue::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == List1->viewport() && event->type() == QEvent::MouseButtonPress)
        rowBeforeClick_ = List1->currentRow();
    // The first key that moves the selection of a fresh list chooses the first
    // entry, not the one after the current entry the list gave itself.
    if (watched == List1 && event->type() == QEvent::KeyPress && List1->selectedItems().isEmpty()) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Down:
        case Qt::Key_Up:
        case Qt::Key_PageDown:
        case Qt::Key_PageUp:
        case Qt::Key_Home:
            List1->setCurrentRow(-1);
            List1->setCurrentRow(0);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
