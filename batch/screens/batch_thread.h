#pragma once
// A batch run in a thread of its own, so that the window stays responsive: it
// reads the input file, writes the output through a QSaveFile (committed only
// when the run is complete, so a failed or cancelled run leaves no file and
// an existing one as it was), and hands back its progress and outcome by signal.

#include "batch/batch_run.h"

#include <QMetaType>
#include <QString>
#include <QThread>
#include <atomic>

struct BatchOutcome {
    enum class End {
        Saved,
        Cancelled,
        Failed, // the input could not be read or the output written
    };
    End end = End::Failed;
    BatchSummary summary;
    QString problem; // why it failed
};
Q_DECLARE_METATYPE(BatchOutcome)

class BatchThread : public QThread {
    Q_OBJECT
public:
    BatchThread(const BatchOptions& options, const QString& input, const QString& output, QObject* parent = nullptr);

    // Asks the run to stop; it does within a few thousand lines. Any thread.
    void cancel() { cancelled_ = true; }

signals:
    // Of the input read, in thousandths.
    void progressed(int permille);
    // The run's end, once.
    void ended(const BatchOutcome& outcome);

protected:
    void run() override;

private:
    BatchOptions options_;
    QString input_, output_;
    std::atomic<bool> cancelled_{false};
};
