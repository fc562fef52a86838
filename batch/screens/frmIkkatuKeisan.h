#pragma once
// "一括計算": a point file through one of the geodetic calculations. The
// surveyor chooses the calculation, its zones and the angle notation, opens a
// file and sees its first lines with their results; the run goes on in a
// thread of its own with a progress bar and a cancel button and saves to a
// file the surveyor chooses, then shows what it read, computed and could not.

#include "batch/batch_options.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace Ui {
class frmIkkatuKeisan;
}
class BatchThread;
struct BatchOutcome;

class frmIkkatuKeisan : public QWidget {
    Q_OBJECT
public:
    explicit frmIkkatuKeisan(QWidget* parent = nullptr);
    // A run still going is cancelled and waited for: it never outlives the window.
    ~frmIkkatuKeisan() override;

private:
    void ComboKeisan_Click();
    void cmdHiraku_Click();
    void cmdJikkou_Click();
    void cmdTyusi_Click();

    // The first lines of the input with their results, as the run would write them.
    void MihonHyoji();
    void runEnded(const BatchOutcome& outcome);
    // Options and buttons while a run goes on, and after.
    void showRunning(bool running);
    BatchOptions options() const;
    void stopRun();

    std::unique_ptr<Ui::frmIkkatuKeisan> ui;
    QString input_; // the input file's path
    QPointer<BatchThread> run_;
};
