/*
 * Runs FTP commands one after the other over a control connection, with a second connection for
 * listings and file contents. Callers queue requests and get an id back; startNext() takes the
 * head of the queue from the event loop, execute() sends its first line, and handleReply() moves
 * m_step on with each reply until finish() reports the end. A transfer passes through Type, then
 * DataAddress or DataPort, then DataCommand, and ends once both the final reply and the end of the
 * data are in. The running request stays at the head of the queue until its end has been reported,
 * so handlers read its arguments there. Slots may react to any signal, which is why m_running is
 * tested again after many of them.
 */
#include "publishing/vfs/ftpclient.h"

#include "publishing/vfs/ftpdataconnection.h"
#include "publishing/vfs/ftpreplymeaning.h"
#include "publishing/vfs/remotelistingentry.h"
#include "publishing/vfs/servergreeting.h"
#include "publishing/vfs/socketsendqueue.h"
#include "publishing/vfs/transportmessages.h"

#include <QBuffer>
#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpSocket>

namespace {

// Bytes handed to the data connection ahead of what it has sent.
constexpr qint64 UploadWindow = 64 * 1024;
// Smaller than the window, so that an empty connection takes two chunks: 0 and 32 KiB are below 64
// KiB, then 64 KiB is not and the loop in writeUploadData() stops. At most just under 96 KiB wait
// at once.
constexpr qint64 UploadChunk = 32 * 1024;
// Bytes the control connection reads ahead of the client: what a server
// sends past a bound is never taken in.
constexpr qint64 ReadAhead = 64 * 1024;

// A command ends at its line break, so an argument holding one would reach the server as two
// commands: "a\r\nDELE b" behind CWD would also delete b.
bool holdsLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'))
           || text.contains(QChar(0));
}

// Close is left out because closing what is not connected succeeds in execute(); the mode is a
// local setting and needs no server.
bool needsConnection(FtpClient::Command command)
{
    return command != FtpClient::SetTransferMode && command != FtpClient::ConnectToHost
           && command != FtpClient::Close;
}

} // namespace

FtpClient::FtpClient(QObject *parent)
    : QObject(parent)
    , m_control(new QTcpSocket(this))
    , m_data(new FtpDataConnection(this))
{
    // Without this bound the socket would buffer whatever the server sends, and the limits of the
    // reply reader would come too late.
    m_control->setReadBufferSize(ReadAhead);
    connect(m_control, &QAbstractSocket::stateChanged, this, &FtpClient::onControlStateChanged);
    connect(m_control, &QAbstractSocket::errorOccurred, this, &FtpClient::onControlError);
    connect(m_control, &QIODevice::readyRead, this, &FtpClient::onControlReadyRead);
    connect(m_control, &QAbstractSocket::disconnected, this, &FtpClient::onControlDisconnected);
    connect(m_data, &FtpDataConnection::connected, this, &FtpClient::sendTransferCommand);
    connect(m_data, &FtpDataConnection::accepted, this, &FtpClient::onDataAccepted);
    connect(m_data, &FtpDataConnection::readyRead, this, &FtpClient::onDataReadyRead);
    connect(m_data, &FtpDataConnection::disconnected, this, &FtpClient::onDataDisconnected);
    connect(m_data, &FtpDataConnection::bytesWritten, this, &FtpClient::onDataBytesWritten);
    connect(m_data, &FtpDataConnection::failed, this, &FtpClient::onDataFailed);
    m_tlsProbe.watch(m_control);
    // Heeded while the greeting is awaited, and only then: a server that expects TLS from the
    // first byte sends no readable greeting, so the command is ended here with a message that
    // names the cause.
    connect(&m_tlsProbe, &ImplicitTlsProbe::spokeTls, this, [this] {
        if (m_running && m_step == Step::Greeting)
            refuseAnswer(TransportMessages::implicitTls(m_host, m_control->peerPort()),
                         OtherProtocol);
    });
}

FtpClient::~FtpClient()
{
    // The data side goes first, and the control socket is disconnected from this object before it
    // is aborted, as abort() emits signals whose handlers would otherwise run during destruction.
    closeDataConnection();
    m_control->disconnect(this);
    m_control->abort();
}

// Queued like a server command, so transfers queued earlier still run in the mode that held
// before.
int FtpClient::setTransferMode(TransferMode mode)
{
    Request request;
    request.command = SetTransferMode;
    request.mode = mode;
    return enqueue(request);
}

// The port travels as text among the arguments and is turned back into a number in execute().
int FtpClient::connectToHost(const QString &host, quint16 port)
{
    return enqueue(ConnectToHost, QStringList{host, QString::number(port)});
}

// An empty user name becomes the customary anonymous one. The password is sent only if the server
// asks for it with 331.
int FtpClient::login(const QString &user, const QString &password)
{
    return enqueue(Login, QStringList{user.isEmpty() ? QStringLiteral("anonymous") : user, password});
}

int FtpClient::close()
{
    return enqueue(Close);
}

int FtpClient::list(const QString &folder)
{
    return enqueue(List, QStringList{folder});
}

int FtpClient::cd(const QString &folder)
{
    return enqueue(Cd, QStringList{folder});
}

// With a null device the bytes gather in m_readBuffer for readAll(), up to MaximumDownloadBytes;
// with a device there is no such bound. The device is first used when the command runs, so it must
// stay valid until the command has finished.
int FtpClient::get(const QString &file, QIODevice *device)
{
    return enqueue(Get, QStringList{file}, device);
}

int FtpClient::put(const QByteArray &data, const QString &file)
{
    return enqueue(Put, QStringList{file}, nullptr, data);
}

// The device is read piece by piece while the upload runs, so it must stay valid and unchanged
// until the command has finished. One that is not open yet is opened for reading and closed again
// at the end.
int FtpClient::put(QIODevice *device, const QString &file)
{
    return enqueue(Put, QStringList{file}, device);
}

int FtpClient::remove(const QString &file)
{
    return enqueue(Remove, QStringList{file});
}

int FtpClient::mkdir(const QString &folder)
{
    return enqueue(Mkdir, QStringList{folder});
}

int FtpClient::rmdir(const QString &folder)
{
    return enqueue(Rmdir, QStringList{folder});
}

int FtpClient::rename(const QString &oldName, const QString &newName)
{
    return enqueue(Rename, QStringList{oldName, newName});
}

int FtpClient::rawCommand(const QString &command)
{
    return enqueue(RawCommand, QStringList{command});
}

// Stays valid inside slots of commandFinished(), since finish() clears m_running after that
// signal. A request that is queued but not started yet gives 0.
int FtpClient::currentId() const
{
    return m_running ? m_queue.constFirst().id : 0;
}

FtpClient::Command FtpClient::currentCommand() const
{
    return m_running ? m_queue.constFirst().command : None;
}

// Hands the bytes over and leaves the buffer empty, so each byte is given out once. What is not
// taken is lost when the next Get starts.
QByteArray FtpClient::readAll()
{
    QByteArray bytes;
    bytes.swap(m_readBuffer);
    return bytes;
}

qint64 FtpClient::unsentBytes() const
{
    const qint64 control = SocketSendQueue::bytesOf(int(m_control->socketDescriptor()));
    const qint64 data = m_data->unsentBytes();
    // A negative count counts as nothing as long as the other one is known: -1 and 500 give 500.
    // Only when both are negative is the answer -1, so that unknown differs from nothing left to
    // send.
    return control < 0 && data < 0 ? -1 : qMax<qint64>(0, control) + qMax<qint64>(0, data);
}

// Sums what has arrived but is not worked through yet: unread on the control socket, in the reply
// reader, in the listing reader and on the data connection.
qint64 FtpClient::heldAnswerBytes() const
{
    return m_control->bytesAvailable() + m_replies.heldBytes() + m_listing.heldBytes()
           + m_data->bytesAvailable();
}

int FtpClient::enqueue(Command command, const QStringList &arguments, QIODevice *device,
                       const QByteArray &data)
{
    Request request;
    request.command = command;
    request.arguments = arguments;
    request.device = device;
    request.data = data;
    return enqueue(std::move(request));
}

int FtpClient::enqueue(Request request)
{
    request.id = ++m_lastId;
    m_queue.append(request);
    scheduleNext();
    return request.id;
}

void FtpClient::scheduleNext()
{
    // At most one start is posted at a time, and none while a command runs; finish() calls this
    // again for what is left in the queue.
    if (m_running || m_startPosted || m_queue.isEmpty())
        return;
    // Commands start from the event loop, so that the caller can note the
    // identifier before anything is reported for it.
    m_startPosted = true;
    QMetaObject::invokeMethod(this, [this] { startNext(); }, Qt::QueuedConnection);
}

void FtpClient::startNext()
{
    m_startPosted = false;
    // The queue can have been emptied by abort() between the posting and this call.
    if (m_running || m_queue.isEmpty())
        return;
    m_running = true;
    const int id = m_queue.constFirst().id;
    const Command command = m_queue.constFirst().command;
    // A login needs the connection, every other command of the server the
    // login too.
    const bool ready = command == Login ? m_state == Connected || m_state == LoggedIn
                                        : m_state == LoggedIn;
    // Set before the start is reported: a receiver can tell a command that
    // will fail for want of a connection.
    m_error = needsConnection(command) && !ready ? NotConnected : NoError;
    m_errorString.clear();
    m_refusal.clear();
    m_refusalCode = 0;
    emit commandStarted(id);
    // A slot of commandStarted() may have brought the command to its end, so the request is run
    // only if it is still the one at the head.
    if (m_running && m_queue.constFirst().id == id)
        execute();
}

void FtpClient::execute()
{
    // A copy, because finish() takes the request off the queue while this method is still using
    // it.
    const Request request = m_queue.constFirst();
    // Decided in startNext() before the start was reported; the failure comes only now, so that
    // commandStarted() precedes commandFinished() for this command too.
    if (m_error == NotConnected) {
        finish(NotConnected, tr("Not connected"));
        return;
    }
    // Checked before anything is sent, so that a command with two arguments, such as a rename, is
    // not left half done. The message shows the characters as visible escapes.
    for (const QString &argument : request.arguments) {
        if (holdsLineBreak(argument)) {
            finish(UnknownError,
                   tr("The name \"%1\" holds a line break or a null character and cannot be sent")
                       .arg(QString(argument).replace(QLatin1Char('\r'), QLatin1String("\\r"))
                                .replace(QLatin1Char('\n'), QLatin1String("\\n"))
                                .replace(QChar(0), QLatin1String("\\0"))));
            return;
        }
    }

    switch (request.command) {
    case None:
    case SetTransferMode:
        m_mode = request.mode;
        succeed();
        return;
    case ConnectToHost:
        // A new connection replaces the old one; connectToHost() needs an unconnected socket.
        if (m_control->state() != QAbstractSocket::UnconnectedState)
            dropConnection();
        m_host = request.arguments.at(0);
        m_transferType.clear();
        m_step = Step::Greeting;
        m_control->connectToHost(m_host, quint16(request.arguments.at(1).toUInt()));
        return;
    case Login:
        // A new login may reset the type on the server, so the next transfer asks for it again.
        m_transferType.clear();
        m_step = Step::User;
        sendCommand(QStringLiteral("USER ") + request.arguments.at(0));
        return;
    case Close:
        if (m_state == Unconnected) {
            succeed();
            return;
        }
        // Set before QUIT goes out: onControlError() then leaves the end to
        // onControlDisconnected(), which counts it as a success for this command.
        setState(Closing);
        m_step = Step::Quit;
        sendCommand(QStringLiteral("QUIT"));
        return;
    case Cd:
        m_step = Step::Reply;
        sendCommand(QStringLiteral("CWD ") + request.arguments.at(0));
        return;
    case Mkdir:
        m_step = Step::Reply;
        sendCommand(QStringLiteral("MKD ") + request.arguments.at(0));
        return;
    case Rmdir:
        m_step = Step::Reply;
        sendCommand(QStringLiteral("RMD ") + request.arguments.at(0));
        return;
    case Remove:
        m_step = Step::Reply;
        sendCommand(QStringLiteral("DELE ") + request.arguments.at(0));
        return;
    case RawCommand:
        if (request.arguments.at(0).startsWith(QLatin1String("TYPE"), Qt::CaseInsensitive))
            m_transferType.clear(); // the server's type is no longer known
        m_step = Step::Reply;
        sendCommand(request.arguments.at(0));
        return;
    case Rename:
        // The first of two lines: RNTO with the new name follows in handleReply() once the server
        // has answered RNFR with a 3xx reply.
        m_step = Step::RenameFrom;
        sendCommand(QStringLiteral("RNFR ") + request.arguments.at(0));
        return;
    case List:
    case Get:
    case Put:
        startTransfer();
        return;
    }
}

// The one place that ends a command. A text without an error code counts as a failure as well,
// which is how abortNow() reports an abort with NoError.
void FtpClient::finish(Error error, const QString &text)
{
    if (!m_running)
        return;
    const bool failed = error != NoError || !text.isEmpty();
    // Closed before the signal, so that a receiver finds the device it passed in already closed if
    // this class had opened it.
    closeDataConnection();
    m_step = Step::Idle;
    m_error = error;
    m_errorString = text;
    // What was queued behind a failing command is dropped; what the
    // receivers queue in answer to the failure is kept.
    if (failed)
        m_queue.erase(m_queue.begin() + 1, m_queue.end());
    const int id = m_queue.constFirst().id;
    // Tells abort() that the command is ending already: called from a slot of commandFinished(),
    // it empties the queue behind it but posts no second end.
    m_finishing = true;
    emit commandFinished(id, failed);
    m_finishing = false;
    // Only now, so that currentId() and currentCommand() still name the ended command inside the
    // slots. Clearing m_running before scheduleNext() is needed, as that does nothing while a
    // command runs.
    m_queue.removeFirst();
    m_running = false;
    if (m_queue.isEmpty())
        emit done(failed);
    else
        scheduleNext();
}

// Keeps code and reason apart from the full message. Both are set before finish(), so receivers of
// commandFinished() can read them; startNext() clears them for the next command.
void FtpClient::failWithReply(const QString &what, int code, const QString &text)
{
    m_refusalCode = code;
    m_refusal = QStringLiteral("%1 %2").arg(code).arg(FtpReplyMeaning::statedReason(code, text));
    finish(UnknownError, QStringLiteral("%1: %2").arg(what, m_refusal));
}

// Ends the command and the connection together, for answers after which the control connection
// cannot go on: what the server still sends could not be matched to a later command.
void FtpClient::refuseAnswer(const QString &text, Error error)
{
    // Finished first, as a refused greeting is: the receivers learn the
    // failure while the connection is still up, and commands they queue in
    // answer start only after it went.
    if (m_running)
        finish(error, text);
    dropConnection();
}

void FtpClient::abort()
{
    // The running request is at the head and has to stay there until finish() removes it; what
    // waits behind it goes at once and without a signal of its own.
    const int kept = m_running ? 1 : 0;
    if (m_queue.size() > kept)
        m_queue.erase(m_queue.begin() + kept, m_queue.end());
    if (!m_running || m_finishing || m_abortPosted)
        return;
    // Ended from the event loop, so that the caller's own handling of the
    // abort comes first, as with any other end of a command.
    m_abortPosted = true;
    const int id = m_queue.constFirst().id;
    QMetaObject::invokeMethod(this, [this, id] { abortNow(id); }, Qt::QueuedConnection);
}

void FtpClient::abortNow(int id)
{
    m_abortPosted = false;
    // The command may have ended by itself since the abort was posted; the id keeps the abort from
    // hitting the one that followed.
    if (!m_running || m_queue.constFirst().id != id)
        return;
    // Read before finish(), whose receivers can change things. The connection is given up because
    // the server may still answer the aborted command, and that reply would be taken for the next
    // one's.
    const bool talking = m_state != Unconnected;
    finish(NoError, tr("Aborted"));
    if (talking)
        dropConnection();
}

void FtpClient::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void FtpClient::sendCommand(const QString &line)
{
    m_control->write(line.toUtf8() + "\r\n");
}

void FtpClient::dropConnection()
{
    closeDataConnection();
    m_replies.clear();
    m_transferType.clear();
    // abort() makes the socket emit its signals right away; the flag keeps the handlers here from
    // treating them as a loss of the connection. The state then changes once, below, after
    // everything is cleared.
    m_dropping = true;
    m_control->abort();
    m_dropping = false;
    setState(Unconnected);
}

void FtpClient::onControlStateChanged()
{
    // The socket's states matter only while connecting. LoggedIn and Closing come from the
    // protocol, and the loss of a connection is handled in onControlDisconnected().
    if (m_dropping || !m_running || currentCommand() != ConnectToHost)
        return;
    switch (m_control->state()) {
    case QAbstractSocket::HostLookupState:
        setState(HostLookup);
        break;
    case QAbstractSocket::ConnectingState:
        setState(Connecting);
        break;
    case QAbstractSocket::ConnectedState:
        setState(Connected);
        break;
    default:
        break;
    }
}

void FtpClient::onControlError()
{
    // A connection that existed ends through disconnected().
    if (m_dropping || m_state == Connected || m_state == LoggedIn || m_state == Closing)
        return;
    const QAbstractSocket::SocketError socketError = m_control->error();
    const QString detail = m_control->errorString();
    setState(Unconnected);
    if (!m_running || currentCommand() != ConnectToHost)
        return;
    switch (socketError) {
    case QAbstractSocket::HostNotFoundError:
        finish(HostNotFound, tr("Host %1 not found").arg(m_host));
        break;
    case QAbstractSocket::ConnectionRefusedError:
        finish(ConnectionRefused, tr("Connection refused to host %1").arg(m_host));
        break;
    default:
        finish(UnknownError, tr("Connecting to host failed: %1").arg(detail));
        break;
    }
}

void FtpClient::onControlDisconnected()
{
    if (m_dropping)
        return;
    closeDataConnection();
    m_replies.clear();
    setState(Unconnected);
    // A receiver of the state change may have aborted the command; the
    // abort then reports it.
    if (!m_running || m_abortPosted)
        return;
    // A server may hang up after QUIT without a reply, or before it is read; the aim of the
    // command is reached either way.
    if (currentCommand() == Close)
        succeed();
    else
        finish(UnknownError, tr("Connection closed by the server"));
}

void FtpClient::onControlReadyRead()
{
    // The socket reads no more than ReadAhead bytes ahead: a line that
    // never ends is refused once it passed its bound, not once it filled
    // the memory.
    m_replies.append(m_control->readAll());
    // One read can bring several replies, or part of one, so the loop goes on until the reader
    // wants more bytes. After a refusal it must stop, as the connection is gone.
    for (;;) {
        switch (m_replies.next()) {
        case FtpReplyReader::Result::NeedMore:
            return;
        case FtpReplyReader::Result::LineTooLong:
            refuseAnswer(TransportMessages::lineTooLong(MaximumReplyLineLength / 1024));
            return;
        case FtpReplyReader::Result::ReplyTooLong:
            refuseAnswer(
                TransportMessages::replyTooLong(MaximumReplyLines, MaximumReplyBytes / 1024));
            return;
        case FtpReplyReader::Result::TextBetweenReplies:
            // An SSH server speaks first too, in its own protocol.
            if (m_step == Step::Greeting
                && ServerGreeting::protocolOf(m_replies.line()) == ServerGreeting::Protocol::Ssh) {
                refuseAnswer(TransportMessages::otherProtocol(
                                 m_host, m_control->peerPort(), true,
                                 ServerGreeting::shown(m_replies.line())),
                             OtherProtocol);
                return;
            }
            // Any other stray line is skipped, and the wait for a proper reply goes on.
            break;
        case FtpReplyReader::Result::Reply:
            handleReply(m_replies.code(), m_replies.text());
            break;
        }
    }
}

void FtpClient::handleReply(int code, const QString &text)
{
    if (!m_running)
        return;
    emit replied();
    // The first digit decides in most steps: 1 announces a further reply, 2 is success, 3 asks for
    // the next line, and the rest are refusals. 150 gives 1, 226 gives 2, 550 gives 5.
    const int kind = code / 100;
    const Command command = currentCommand();
    switch (m_step) {
    case Step::Idle:
        return;
    case Step::Greeting:
        if (kind == 1)
            return;
        if (kind == 2) {
            succeed();
        } else {
            failWithReply(tr("Connecting to host failed"), code, text);
            // The socket is connected although the greeting was a refusal, such as 421, so it has
            // to be closed here. Commands queued by receivers start from the event loop, after
            // this.
            dropConnection();
        }
        return;
    case Step::User:
        // Only 331 asks for the password. 230 logs in without one; 332, which asks for an account,
        // falls through to the failure.
        if (code == 331) {
            m_step = Step::Password;
            sendCommand(QStringLiteral("PASS ") + m_queue.constFirst().arguments.at(1));
        } else if (kind == 2) {
            setState(LoggedIn);
            m_step = Step::Features;
            sendCommand(QStringLiteral("FEAT"));
        } else if (kind != 1) {
            failWithReply(tr("Login failed"), code, text);
        }
        return;
    case Step::Password:
        if (kind == 2) {
            setState(LoggedIn);
            m_step = Step::Features;
            sendCommand(QStringLiteral("FEAT"));
        } else if (kind != 1) {
            failWithReply(tr("Login failed"), code, text);
        }
        return;
    // The login is already done here, so no answer to FEAT makes it fail: a server that replies
    // 500 is just not sent OPTS.
    case Step::Features: {
        if (kind == 1)
            return;
        // Names are sent as UTF-8 in any case; a server that offers it is
        // told so, for those that read names in another encoding otherwise.
        bool utf8 = false;
        if (code == 211) {
            const QStringList lines = text.split(QLatin1Char('\n'));
            // The feature stands on a line of its own, usually indented, hence the trimming; the
            // whole line must match, in any case of letters.
            for (const QString &line : lines)
                utf8 = utf8 || line.trimmed().compare(QLatin1String("UTF8"), Qt::CaseInsensitive) == 0;
        }
        if (utf8) {
            m_step = Step::Utf8;
            sendCommand(QStringLiteral("OPTS UTF8 ON"));
        } else {
            succeed();
        }
        return;
    }
    case Step::Utf8:
        // A refusal counts as success too, since names go out as UTF-8 whatever the server says.
        if (kind != 1)
            succeed();
        return;
    case Step::Reply:
        if (kind == 1)
            return;
        // Any final code is a success here: the receiver gets code and text and judges for itself,
        // so a 550 does not drop the commands queued behind.
        if (command == RawCommand) {
            emit rawCommandReply(code, text);
            succeed();
        } else if (kind == 2) {
            succeed();
        } else {
            QString what;
            switch (command) {
            case Cd:
                what = tr("Changing folder failed");
                break;
            case Mkdir:
                what = tr("Creating folder failed");
                break;
            case Rmdir:
                what = tr("Removing folder failed");
                break;
            default:
                what = tr("Removing file failed");
                break;
            }
            failWithReply(what, code, text);
        }
        return;
    case Step::RenameFrom:
        if (kind == 3) {
            m_step = Step::RenameTo;
            sendCommand(QStringLiteral("RNTO ") + m_queue.constFirst().arguments.at(1));
        } else if (kind != 1) {
            failWithReply(tr("Renaming failed"), code, text);
        }
        return;
    case Step::RenameTo:
        if (kind == 2)
            succeed();
        else if (kind != 1)
            failWithReply(tr("Renaming failed"), code, text);
        return;
    // These steps share their handling of early and failed replies below the switch.
    case Step::Type:
    case Step::DataAddress:
    case Step::DataPort:
    case Step::DataCommand:
        break;
    case Step::Quit:
        if (kind == 1)
            return;
        // The connection goes before the success is reported, so receivers of commandFinished()
        // find the state Unconnected.
        dropConnection();
        succeed();
        return;
    }

    // The steps of a transfer.
    QString what = tr("Listing folder failed");
    if (command == Get)
        what = tr("Downloading file failed");
    else if (command == Put)
        what = tr("Uploading file failed");
    if (kind == 1) {
        if (m_step == Step::DataCommand) {
            // The server is ready to take data. In active mode this can come before its connection
            // is accepted; writeUploadData() then does nothing and onDataAccepted() calls it
            // again.
            m_dataReady = true;
            if (command == Put)
                writeUploadData();
        }
        return;
    }
    // Goes before the general check, because openDataConnection() judges the code itself and
    // reports a refusal as a missing data connection.
    if (m_step == Step::DataAddress) {
        openDataConnection(code, text);
        return;
    }
    if (kind != 2) {
        if (m_step == Step::Type)
            m_transferType.clear();
        failWithReply(what, code, text);
        return;
    }
    switch (m_step) {
    case Step::Type:
        // Noted only once the server has agreed, so that a refused TYPE is not taken as set.
        m_transferType = m_requestedType;
        requestDataConnection();
        return;
    case Step::DataPort:
        sendTransferCommand();
        return;
    case Step::DataCommand:
        m_replyDone = true;
        // In active mode the server's data connection can still wait to be
        // accepted when its final reply comes in: take it first.
        m_data->acceptWaiting();
        // A server may answer an empty listing without ever connecting; the
        // answer to an upload whose every byte went tells that it took them.
        if (!m_data->isMade() || (command == Put && m_uploadDone))
            m_dataDone = true;
        // A download or listing whose connection is still up waits here for onDataDisconnected(),
        // as its last bytes may arrive after the final reply.
        checkTransferComplete();
        return;
    default:
        return;
    }
}

void FtpClient::requestDataConnection()
{
    if (m_mode == Passive) {
        m_step = Step::DataAddress;
        bool isIpv4 = false;
        m_control->peerAddress().toIPv4Address(&isIpv4);
        // PASV can name only an IPv4 address; EPSV names just a port and so serves IPv6.
        sendCommand(isIpv4 ? QStringLiteral("PASV") : QStringLiteral("EPSV"));
    } else {
        const QHostAddress local = m_control->localAddress();
        // Listening comes before the command, since the port to announce is known only then.
        if (!m_data->listen(local, m_control->peerAddress())) {
            finish(UnknownError,
                   tr("Cannot wait for a data connection: %1").arg(m_data->errorString()));
            return;
        }
        bool isIpv4 = false;
        const quint32 address = local.toIPv4Address(&isIpv4);
        const quint16 port = m_data->listeningPort();
        m_step = Step::DataPort;
        if (isIpv4) {
            sendCommand(QStringLiteral("PORT %1,%2,%3,%4,%5,%6")
                            .arg(address >> 24)
                            .arg((address >> 16) & 0xff)
                            .arg((address >> 8) & 0xff)
                            .arg(address & 0xff)
                            .arg(port >> 8)
                            .arg(port & 0xff));
        } else {
            sendCommand(QStringLiteral("EPRT |2|%1|%2|").arg(local.toString()).arg(port));
        }
    }
}

void FtpClient::startTransfer()
{
    const Request &request = m_queue.constFirst();
    // All state of the previous transfer is reset before anything can fail or a reply can come in;
    // a leftover m_replyDone or m_dataDone would end this transfer too early.
    m_dataReady = false;
    m_replyDone = false;
    m_dataDone = false;
    m_uploadDone = false;
    m_openedDevice = false;
    m_uploadWritten = 0;
    m_uploadTotal = 0;
    m_received = 0;
    m_listing.clear();
    m_transferDevice = nullptr;

    if (request.command == Put) {
        if (request.device) {
            m_transferDevice = request.device;
        } else {
            // The bytes are wrapped in a buffer so that both kinds of upload are read the same
            // way; closeDataConnection() frees it.
            m_uploadBuffer = std::make_unique<QBuffer>();
            m_uploadBuffer->setData(request.data);
            m_transferDevice = m_uploadBuffer.get();
        }
        if (!m_transferDevice->isOpen()) {
            if (!m_transferDevice->open(QIODevice::ReadOnly)) {
                finish(UnknownError, tr("Cannot read the data to upload: %1")
                                         .arg(m_transferDevice->errorString()));
                return;
            }
            // Remembered so that closeDataConnection() closes only what was opened here; a device
            // the caller opened stays open.
            m_openedDevice = true;
        }
        m_uploadTotal = m_transferDevice->size();
    } else if (request.command == Get) {
        m_readBuffer.clear();
        m_transferDevice = request.device;
        if (m_transferDevice && !m_transferDevice->isOpen()) {
            if (!m_transferDevice->open(QIODevice::WriteOnly)) {
                finish(UnknownError, tr("Cannot store the downloaded data: %1")
                                         .arg(m_transferDevice->errorString()));
                return;
            }
            m_openedDevice = true;
        }
    }
    m_step = Step::Type;
    // Listings are text; files go as binary so that their bytes are not converted on the way.
    const QString type = request.command == List ? QStringLiteral("A") : QStringLiteral("I");
    // The server keeps the type for the connection: the files of a
    // publication, sent one after the other, each save a round trip.
    if (type == m_transferType) {
        requestDataConnection();
        return;
    }
    m_requestedType = type;
    sendCommand(QStringLiteral("TYPE ") + type);
}

void FtpClient::openDataConnection(int code, const QString &text)
{
    // Only the port of the answer is used: the data connection goes to the
    // server of the control connection, whatever address the answer names,
    // so that a server cannot send the client to another host.
    int port = -1;
    if (code == 227) {
        static const QRegularExpression numbers(
            QStringLiteral("(\\d+),(\\d+),(\\d+),(\\d+),(\\d+),(\\d+)"));
        const QRegularExpressionMatch match = numbers.match(text);
        if (match.hasMatch())
            port = match.captured(5).toInt() * 256 + match.captured(6).toInt();
    } else if (code == 229) {
        // The delimiter is whatever character the server picks, as long as it is the same all four
        // times: (|||50000|) gives 50000.
        static const QRegularExpression extended(QStringLiteral("\\((.)\\1\\1(\\d+)\\1\\)"));
        const QRegularExpressionMatch match = extended.match(text);
        if (match.hasMatch())
            port = match.captured(2).toInt();
    }
    if (port <= 0 || port > 65535) {
        failWithReply(tr("No data connection offered"), code, text);
        return;
    }
    m_data->connectTo(m_control->peerAddress(), quint16(port));
}

// Catches up on what happened before the connection was accepted: bytes already there, an upload
// the server has already called for, and an end that has already come. The end goes last, so that
// the bytes are counted first.
void FtpClient::onDataAccepted()
{
    if (m_data->bytesAvailable() > 0)
        onDataReadyRead();
    if (currentCommand() == Put)
        writeUploadData();
    if (!m_data->isConnected())
        onDataDisconnected();
}

// Reached from connected() in passive mode and from the reply to PORT or EPRT in active mode: the
// server must have its way to the data connection before it is told to use it.
void FtpClient::sendTransferCommand()
{
    const Request &request = m_queue.constFirst();
    m_step = Step::DataCommand;
    switch (request.command) {
    case List:
        // Hidden entries belong to the folder too: a folder cannot be
        // removed while they are left in it.
        sendCommand(request.arguments.at(0).isEmpty()
                        ? QStringLiteral("LIST -a")
                        : QStringLiteral("LIST -a ") + request.arguments.at(0));
        break;
    case Get:
        sendCommand(QStringLiteral("RETR ") + request.arguments.at(0));
        break;
    default:
        sendCommand(QStringLiteral("STOR ") + request.arguments.at(0));
        break;
    }
}

void FtpClient::onDataReadyRead()
{
    if (!m_data->isMade() || !m_running)
        return;
    const QByteArray bytes = m_data->readAll();
    if (bytes.isEmpty())
        return;
    m_received += bytes.size();
    switch (currentCommand()) {
    case List:
        // The listing's bytes as they come: its progress.
        emit dataTransferProgress(m_received, 0);
        if (m_running)
            parseListing(bytes, false);
        break;
    case Get:
        // Applies only to downloads held in memory. The check comes before the new bytes are
        // added, so the buffer never grows past the bound.
        if (!m_transferDevice && m_received > MaximumDownloadBytes) {
            // The server is still sending: its answer cannot be waited for.
            refuseAnswer(TransportMessages::fileTooLarge(int(MaximumDownloadBytes >> 20)));
            return;
        }
        if (m_transferDevice) {
            // A short write, as on a full disk, ends the download, because the file would lack
            // bytes from there on.
            if (m_transferDevice->write(bytes) != bytes.size()) {
                const QString reason = m_transferDevice->errorString();
                // The server is still sending: its answer cannot be waited for.
                finish(UnknownError, tr("Cannot store the downloaded data: %1").arg(reason));
                dropConnection();
                return;
            }
        } else {
            m_readBuffer += bytes;
        }
        // The total is passed as 0, since the size of the file is not asked for.
        emit dataTransferProgress(m_received, 0);
        if (!m_transferDevice)
            emit readyRead();
        break;
    default:
        break;
    }
}

void FtpClient::onDataDisconnected()
{
    if (!m_data->isMade() || !m_running)
        return;
    // Bytes can still wait unread when the connection ends; they are taken before the transfer
    // counts as complete. This may itself fail the command, hence the second check.
    onDataReadyRead();
    if (!m_running)
        return;
    // The flush tells the listing reader that no more bytes follow. False means that the command
    // has ended meanwhile, so nothing more may be marked or completed.
    if (currentCommand() == List && !parseListing(QByteArray(), true))
        return;
    m_dataDone = true;
    checkTransferComplete();
}

// Keeps the upload going: each report of sent bytes makes room in the window, and
// writeUploadData() fills it again.
void FtpClient::onDataBytesWritten(qint64 bytes)
{
    if (!m_running || currentCommand() != Put)
        return;
    m_uploadWritten += bytes;
    emit dataTransferProgress(m_uploadWritten, m_uploadTotal);
    writeUploadData();
}

void FtpClient::onDataFailed(const QString &reason)
{
    // The end of a connection that was made is told by disconnected() and
    // the server's answer.
    if (!m_running || m_step != Step::DataAddress)
        return;
    finish(UnknownError, tr("The data connection failed: %1").arg(reason));
}

void FtpClient::writeUploadData()
{
    // Called from several places, in whatever order the events come; it starts only when the
    // server has called for the data and the connection stands, and does nothing after the last
    // byte.
    if (!m_dataReady || m_uploadDone || !m_transferDevice || !m_data->isConnected())
        return;
    while (m_data->bytesToWrite() < UploadWindow) {
        const QByteArray chunk = m_transferDevice->read(UploadChunk);
        if (chunk.isEmpty()) {
            if (!m_transferDevice->atEnd()) {
                const QString reason = m_transferDevice->errorString();
                // The cut short upload must not replace anything: the
                // connection goes before the server could take it as complete.
                finish(UnknownError, tr("Cannot read the data to upload: %1").arg(reason));
                dropConnection();
                return;
            }
            m_uploadDone = true;
            // Tells the server where the file ends, as the stream carries no length. An empty file
            // gets here on the first read, with nothing written.
            m_data->endData();
            return;
        }
        m_data->write(chunk);
    }
}

// The final reply and the end of the data come over two connections in either order; whichever is
// second completes the transfer.
void FtpClient::checkTransferComplete()
{
    if (!m_replyDone || !m_dataDone)
        return;
    // The server has closed the connection and sent a success before all was read from the device,
    // so the file there would be incomplete.
    if (currentCommand() == Put && !m_uploadDone) {
        finish(UnknownError, tr("Uploading file failed: the server ended the transfer early"));
        return;
    }
    succeed();
}

// Can be called repeatedly, as finish() and dropConnection() do in a row: the second time there is
// no device left to close. The pointer is cleared before the buffer is freed, since it may point
// to it.
void FtpClient::closeDataConnection()
{
    m_data->close();
    if (m_transferDevice && m_openedDevice)
        m_transferDevice->close();
    m_transferDevice = nullptr;
    m_openedDevice = false;
    m_uploadBuffer.reset();
}

// Answers whether the command still runs, so the caller knows if it may go on. Entries read before
// a bound was passed are still reported, ahead of the refusal.
bool FtpClient::parseListing(const QByteArray &bytes, bool flush)
{
    QList<UrlInfo> entries;
    const bool within = m_listing.read(bytes, flush, &entries);
    for (const UrlInfo &info : qAsConst(entries)) {
        emit listInfo(info);
        // A slot of listInfo() may have led to the end of the command; the remaining entries are
        // then dropped.
        if (!m_running)
            return false;
    }
    if (within)
        return true;
    // The server is still sending: its answer cannot be waited for.
    refuseAnswer(TransportMessages::listingTooLong(
        RemoteListingLimits::MaximumLines, int(RemoteListingLimits::MaximumBytes >> 20),
        RemoteListingLimits::MaximumLineLength / 1024));
    return false;
}
