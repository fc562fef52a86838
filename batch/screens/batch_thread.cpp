/*
 * Runs one batch calculation on a worker thread. FileSource feeds runBatch from a QFile,
 * SaveFileSink writes its output into a QSaveFile, and Progress turns the bytes read into a
 * per-mille signal and answers whether to go on from the shared cancel flag. A stream error on
 * either side is thrown as ByteStreamError, which run catches so that the partial output is
 * discarded. On every path that run handles, the outcome leaves by the ended signal.
 */
#include "batch/screens/batch_thread.h"

#include <QFile>
#include <QSaveFile>

namespace {

// Adapts QFile to ByteSource. A read error becomes ByteStreamError, and the 0 that QFile reads at
// its end is passed on as it is.
class FileSource final : public ByteSource {
public:
    explicit FileSource(QFile& file) : file_(file) {}
    std::size_t read(char* buffer, std::size_t size) override
    {
        const qint64 got = file_.read(buffer, static_cast<qint64>(size));
        if (got < 0)
            throw ByteStreamError(file_.errorString().toStdString());
        return static_cast<std::size_t>(got);
    }

private:
    QFile& file_;
};

class SaveFileSink final : public ByteSink {
public:
    explicit SaveFileSink(QSaveFile& file) : file_(file) {}
    void write(std::string_view bytes) override
    {
        // A short write counts as a failure as well as -1, so bytes cannot go missing from the
        // output unnoticed.
        if (file_.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
            throw ByteStreamError(file_.errorString().toStdString());
    }

private:
    QSaveFile& file_;
};

// Progress in thousandths of the input, signalled when it moves; the answer
// to carry on is the run's cancel flag.
class Progress final : public BatchObserver {
public:
    Progress(BatchThread& thread, qint64 size, const std::atomic<bool>& cancelled)
        : thread_(thread), size_(size), cancelled_(cancelled)
    {
    }
    bool carryOn(int64_t bytesRead) override
    {
        // Example: 1,234 bytes read of 5,000 gives 1234×1000/5000 = 246. An empty input stays at
        // 0, which also avoids dividing by zero.
        const int permille = size_ > 0 ? static_cast<int>(std::min<qint64>(1000, bytesRead * 1000 / size_)) : 0;
        // Emits only on a change, so many calls within one per-mille step send one signal. last_
        // starts at -1, so the first call always emits, even at 0.
        if (permille != last_)
            emit thread_.progressed(last_ = permille);
        return !cancelled_;
    }

private:
    BatchThread& thread_;
    qint64 size_;
    const std::atomic<bool>& cancelled_;
    int last_ = -1;
};

} // namespace

BatchThread::BatchThread(const BatchOptions& options, const QString& input, const QString& output, QObject* parent)
    : QThread(parent), options_(options), input_(input), output_(output)
{
    // Registered so that a BatchOutcome can travel through the queued connection from this thread
    // to the window's thread.
    qRegisterMetaType<BatchOutcome>();
}

void BatchThread::run()
{
    BatchOutcome outcome;
    QFile in(input_);
    // QSaveFile writes to a temporary file, and the target is replaced only by commit.
    QSaveFile out(output_);
    if (!in.open(QIODevice::ReadOnly)) {
        outcome.problem = in.errorString();
    } else if (!out.open(QIODevice::WriteOnly)) {
        outcome.problem = out.errorString();
    } else {
        FileSource source(in);
        SaveFileSink sink(out);
        // The size is taken once, so progress is measured against the size the input had when it
        // was opened.
        Progress progress(*this, in.size(), cancelled_);
        try {
            outcome.summary = runBatch(options_, source, sink, &progress);
            // A cancelled run discards its output even though runBatch returned normally, so an
            // earlier file of that name stays as it was.
            if (outcome.summary.cancelled) {
                out.cancelWriting();
                outcome.end = BatchOutcome::End::Cancelled;
            } else if (out.commit()) {
                outcome.end = BatchOutcome::End::Saved;
            } else {
                // A failed commit leaves end at its default, Failed, with the reason in problem.
                outcome.problem = out.errorString();
            }
        } catch (const ByteStreamError& e) {
            // The summary stays default-constructed here, because runBatch never returned.
            out.cancelWriting();
            outcome.problem = QString::fromStdString(e.what());
        }
    }
    // Emitted from the worker thread and delivered queued to the window, which lives in the thread
    // that created this object.
    emit ended(outcome);
}
