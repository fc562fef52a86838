#pragma once
// A catalogue: a list of calculations in the frame "計算の種類" and the button
// "終了". Choosing an entry, by a click or by moving the selection with the
// keyboard, acts at once; a click on the entry already chosen acts again when
// the catalogue says so (choosesAgain). The main catalogue and the
// second-level catalogues are made from this form.

#include <QStringList>
#include <QWidget>
#include <memory>

class QListWidget;

namespace Ui {
class ListCatalogue;
}

class ListCatalogue : public QWidget {
    Q_OBJECT
public:
    ~ListCatalogue() override;

protected:
    // name and caption of the window, and its entries in order.
    ListCatalogue(const QString& name, const QString& caption, const QStringList& entries, QWidget* parent = nullptr);

    // The entry chosen, counted from 1; 0 when none is.
    int chosenEntry() const;
    // The chosen entry acts.
    virtual void List1_Click() = 0;
    virtual void cmdEnd_Click() = 0;
    // Whether a click on entry n, the entry already chosen, chooses it again.
    virtual bool choosesAgain(int n) const = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

    QListWidget* List1;

private:
    std::unique_ptr<Ui::ListCatalogue> ui;
    // The current row when the mouse button went down: a click on another
    // row chooses a new entry.
    int rowBeforeClick_ = -1;
};
