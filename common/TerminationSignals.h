#pragma once
// SIGTERM, SIGHUP and SIGINT as a Qt signal, so that Rampello ends the way closing its window ends
// it (settings written) when the session or the user terminates it.

#include <QObject>
#include <QSocketNotifier>

#include <memory>

namespace rampello {

class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    // Installs the handlers; one instance per process.
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    // In the event loop, after one of the signals arrived.
    void terminationRequested(int signal);

private:
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace rampello
