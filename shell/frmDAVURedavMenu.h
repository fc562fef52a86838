#pragma once
// The catalogue: the list of the twenty-two calculations at the left edge of
// the main window. Choosing an entry closes what is open and opens it.

#include "core/screens/list_catalogue.h"

class QMdiArea;

class frmDAVURedavMenu : public ListCatalogue {
    Q_OBJECT
public:
    explicit frmDAVURedavMenu(QMdiArea* area, QWidget* parent = nullptr);

private:
    void List1_Click() override;
    void cmdEnd_Click() override;
    bool choosesAgain(int n) const override;

    QMdiArea* area_;
};
