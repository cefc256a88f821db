#pragma once

#include <QObject>
#include <QTimer>

// The moment a stop waits for the server's answers to an old file's step
// aside and the new file's rename into its place: counted from the last
// answer, so that a slow server that keeps answering has the renames done,
// and one silent for a moment lets the stop through (expired()).
class FtpStopHold : public QObject
{
    Q_OBJECT

public:
    static constexpr int Milliseconds = 1000;

    explicit FtpStopHold(QObject *parent = nullptr);

    // From now on, until release().
    void hold();
    void release();

public slots:
    // The server completed an answer: the moment counts from it.
    void answered();

signals:
    void expired();

private:
    QTimer m_timer;
};
