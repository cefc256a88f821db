#pragma once

#include "publishing/vfs/ftplistingreader.h"
#include "publishing/vfs/ftpreplyreader.h"
#include "publishing/vfs/implicittlsprobe.h"
#include "publishing/vfs/urlinfo.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class FtpDataConnection;
class QBuffer;
class QIODevice;
class QTcpSocket;

// An asynchronous FTP client over one control connection. Every command call
// queues the command and returns its identifier at once; the commands run one
// after the other, each reported by commandStarted() and commandFinished(),
// and done() follows when the queue has run empty. A failing command clears
// the commands queued behind it, except those queued by the receivers of its
// commandFinished().
//
// Nothing connects by itself: a command for the server fails with
// NotConnected while there is no connection, or no login (a login, while
// there is no connection). Commands and names travel as UTF-8;
// a name holding a line break or a null character is refused before anything
// is sent, since it would end the command early and start another one.
//
// What the server sends is read within bounds: a reply line of at most
// MaximumReplyLineLength bytes, a reply (with any text before it) of at most
// MaximumReplyLines lines and MaximumReplyBytes bytes, a listing within the
// bounds of RemoteListingLimits and a download kept for readAll() of at most
// MaximumDownloadBytes. A server that goes past one fails the running command
// with AnswerTooLong, errorString() naming the bound, and loses the
// connection, since the rest of its answer would be read as the answer to
// the next command. A server that greets as an SSH server does fails the
// connection at once with OtherProtocol.
class FtpClient : public QObject
{
    Q_OBJECT

public:
    enum State { Unconnected, HostLookup, Connecting, Connected, LoggedIn, Closing };
    Q_ENUM(State)
    enum Error {
        NoError,
        UnknownError,
        HostNotFound,
        ConnectionRefused,
        NotConnected,
        AnswerTooLong,
        // The server greeted in another protocol, as an SSH server does.
        OtherProtocol
    };
    Q_ENUM(Error)
    enum Command {
        None,
        SetTransferMode,
        ConnectToHost,
        Login,
        Close,
        List,
        Cd,
        Get,
        Put,
        Remove,
        Mkdir,
        Rmdir,
        Rename,
        RawCommand
    };
    Q_ENUM(Command)
    enum TransferMode { Active, Passive };
    Q_ENUM(TransferMode)

    // Real servers' longest replies (a feature list, a help text, a banner
    // of some dozens of lines, a path name of a few KB in a 257 or 550
    // reply) stay far within these; listings come over the data connection.
    static constexpr int MaximumReplyLineLength = 8 * 1024;
    static constexpr int MaximumReplyLines = 1000;
    static constexpr int MaximumReplyBytes = 256 * 1024;
    // A file kept in memory is one of the program's own small records.
    static constexpr qint64 MaximumDownloadBytes = 64 * 1024 * 1024;

    explicit FtpClient(QObject *parent = nullptr);
    ~FtpClient() override;

    int setTransferMode(TransferMode mode);
    // How long a connection may go without the server's greeting before
    // the client looks whether the port waits for TLS (ImplicitTlsProbe).
    void setGreetingLook(int milliseconds) { m_tlsProbe.setDelay(milliseconds); }
    int connectToHost(const QString &host, quint16 port = 21);
    int login(const QString &user = QString(), const QString &password = QString());
    int close();
    // Entries of the folder, or of the current folder for an empty name,
    // hidden ones included, through listInfo().
    int list(const QString &folder = QString());
    int cd(const QString &folder);
    // Without a device the bytes are kept for readAll().
    int get(const QString &file, QIODevice *device = nullptr);
    int put(const QByteArray &data, const QString &file);
    // The device is opened for reading when the upload begins, unless it is
    // open already, and read in chunks; it must outlive the command.
    int put(QIODevice *device, const QString &file);
    int remove(const QString &file);
    int mkdir(const QString &folder);
    int rmdir(const QString &folder);
    int rename(const QString &oldName, const QString &newName);
    // Sends the text as it is; the server's answer comes through
    // rawCommandReply() and the command succeeds whatever it says. The
    // transfer type set for the connection is kept, unless the text is a
    // TYPE command of its own.
    int rawCommand(const QString &command);

    // Drops the queued commands and ends the running one as failed (without
    // an error code of its own). A running command that was talking to the
    // server takes the connection with it, so that no late answer is read
    // as the answer to another command.
    void abort();

    State state() const { return m_state; }
    Error error() const { return m_error; }
    QString errorString() const { return m_errorString; }
    // The server's answer that failed the last command ("553 Could not
    // create file."), and its code; empty and 0 when no answer failed it.
    QString refusal() const { return m_refusal; }
    int refusalCode() const { return m_refusalCode; }
    // A login sent its password and waits for the answer.
    bool awaitsPasswordAnswer() const { return m_step == Step::Password; }
    // The running command; during commandFinished() the one that has just finished.
    int currentId() const;
    Command currentCommand() const;
    // What get() without a device has received; taking it empties the buffer.
    QByteArray readAll();
    // The bytes of the server's answers that the client holds while it
    // reads them: the reply and the listing line under way, and what the
    // connections have read ahead. Downloads kept for readAll() are not
    // counted.
    qint64 heldAnswerBytes() const;
    // The bytes the system still holds of what the connections sent, the
    // end of an upload's data among them (see SocketSendQueue); -1 when it
    // does not tell.
    qint64 unsentBytes() const;

signals:
    void stateChanged(int state);
    void listInfo(const UrlInfo &info);
    void readyRead();
    void dataTransferProgress(qint64 done, qint64 total);
    void rawCommandReply(int replyCode, const QString &detail);
    // The server completed a reply to the command under way, one of the
    // several some commands take (RNFR, then RNTO).
    void replied();
    void commandStarted(int id);
    void commandFinished(int id, bool error);
    void done(bool error);

private:
    struct Request
    {
        int id = 0;
        Command command = None;
        QStringList arguments;
        QByteArray data;
        QIODevice *device = nullptr;
        TransferMode mode = Passive;
    };
    enum class Step {
        Idle,
        Greeting,
        User,
        Password,
        Features,
        Utf8,
        Reply, // one command, one final answer
        RenameFrom,
        RenameTo,
        Type,
        DataAddress,
        DataPort,
        DataCommand,
        Quit
    };

    int enqueue(Command command, const QStringList &arguments = QStringList(),
                QIODevice *device = nullptr, const QByteArray &data = QByteArray());
    int enqueue(Request request);
    void scheduleNext();
    void startNext();
    void execute();
    void finish(Error error, const QString &text);
    void succeed() { finish(NoError, QString()); }
    void failWithReply(const QString &what, int code, const QString &text);
    // The server went past a bound, or greeted in another protocol: the
    // command fails with error and the reason (a TransportMessages form),
    // and the connection goes.
    void refuseAnswer(const QString &text, Error error = AnswerTooLong);
    void setState(State state);
    void sendCommand(const QString &line);
    void abortNow(int id);
    void dropConnection();

    void onControlStateChanged();
    void onControlError();
    void onControlReadyRead();
    void onControlDisconnected();
    void handleReply(int code, const QString &text);

    void startTransfer();
    void openDataConnection(int code, const QString &text);
    void onDataAccepted();
    void onDataReadyRead();
    void onDataDisconnected();
    void onDataBytesWritten(qint64 bytes);
    void onDataFailed(const QString &reason);
    // Asks for the data connection of the running transfer, in the
    // client's transfer mode.
    void requestDataConnection();
    void sendTransferCommand();
    void writeUploadData();
    void checkTransferComplete();
    void closeDataConnection();
    // Reads the next bytes of the listing (see FtpListingReader) and
    // reports its entries; false when the listing went past its bounds and
    // the command failed, or a receiver ended the command.
    bool parseListing(const QByteArray &bytes, bool flush);

    QTcpSocket *m_control = nullptr;
    ImplicitTlsProbe m_tlsProbe;
    // The connection of the transfer under way.
    FtpDataConnection *m_data = nullptr;
    QList<Request> m_queue; // the running command first
    bool m_running = false;
    bool m_startPosted = false;
    bool m_finishing = false;
    bool m_abortPosted = false;
    bool m_dropping = false; // the client itself is closing the connection
    int m_lastId = 0;
    TransferMode m_mode = Passive;
    State m_state = Unconnected;
    Error m_error = NoError;
    QString m_errorString;
    QString m_refusal;
    int m_refusalCode = 0;
    QString m_host;

    Step m_step = Step::Idle;
    // The representation type ("A", "I") the server was last set to on this
    // connection; empty when it is not known.
    QString m_transferType;
    QString m_requestedType;
    FtpReplyReader m_replies{MaximumReplyLineLength, MaximumReplyLines, MaximumReplyBytes};

    // The transfer of the running List, Get or Put.
    bool m_dataReady = false; // the server's preliminary answer came
    bool m_replyDone = false; // the server's final answer came
    bool m_dataDone = false; // the data connection is over
    bool m_uploadDone = false; // every byte to upload was handed to the connection
    bool m_openedDevice = false; // the client opened the device and closes it
    std::unique_ptr<QBuffer> m_uploadBuffer;
    QIODevice *m_transferDevice = nullptr; // read by Put, written by Get
    qint64 m_uploadTotal = 0;
    qint64 m_uploadWritten = 0;
    qint64 m_received = 0;
    FtpListingReader m_listing;
    QByteArray m_readBuffer;
};
