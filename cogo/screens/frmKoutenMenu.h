#pragma once
// "交点計算": the intersection catalogue under the main catalogue. Choosing a
// kind closes the intersection screen that is open and opens the screen of
// that kind afresh, even the one just closed; closing the catalogue closes
// its screens.

#include "core/screens/list_catalogue.h"

class frmKoutenMenu : public ListCatalogue {
    Q_OBJECT
public:
    explicit frmKoutenMenu(QWidget* parent = nullptr);

protected:
    // Form_Unload: by 終了, by the close box, or when every calculation closes.
    void closeEvent(QCloseEvent* event) override;

private:
    void List1_Click() override;
    void cmdEnd_Click() override;
    bool choosesAgain(int n) const override;

    void CloseAll();
};
