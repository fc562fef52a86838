#pragma once
// "計　算　結　果": the result list of a calculation that writes its results
// as lines (the clothoid intersections), in the fixed-pitch font so that the
// "m" columns stand over the numbers. Modeless; "ＯＫ" closes it.

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

namespace Ui {
class frmKaniGosa;
}

class frmKaniGosa : public QWidget {
    Q_OBJECT
public:
    explicit frmKaniGosa(QWidget* parent = nullptr);
    ~frmKaniGosa() override;

    // Replaces the list with lines.
    void setLines(const std::vector<std::string>& lines);

private:
    std::unique_ptr<Ui::frmKaniGosa> ui;
};
