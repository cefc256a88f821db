#pragma once

#include "publishing/vfs/ftpclient.h"
#include "publishing/vfs/ftpfolderwalk.h"
#include "publishing/vfs/ftpmodelearning.h"
#include "publishing/vfs/ftpstophold.h"
#include "publishing/vfs/serversilencewatch.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <atomic>
#include <deque>
#include <memory>

class FtpCommanderItem;
class UrlInfo;

// Runs the FTP work of the FTP transport over one client connection. The
// transport queues records (upload, delete, remove a folder, list, look for a
// name, download), each with its remote path: an absolute one from the
// server's root, a relative one from the login's home folder ("." and ".."
// in it are read as names of the path, not of the server's folders; where
// PWD names no home folder, a ".." above it is the server's). A run
// works through them one after the other and ends at the first record that
// fails. The client moves into a record's folder by its whole path from the
// root, the home folder as PWD named it in front of a relative one, never by
// "..": from a folder that is a link on the server, ".." leads to the
// parent of the link's target. Where PWD names no usable folder, relative
// paths go from the login's folder all the same, never from the root: the
// client goes down from it by relative paths, and back to it by a new
// login. Where an upload's folder is missing, the
// client enters the folders on its way one at a time, again by whole paths,
// and creates the missing ones. The connection is made when the first
// command finds none (connect, login, then PWD) and is kept from one run to
// the next.
//
// An upload goes to a part file beside its target, a name of the record's
// own (FtpCommanderItem::partFileName()), which then replaces the target by
// a rename; a folder made gets 755 (SITE CHMOD). The part file gets the mode
// 644 where the server does not give it by itself: the first part file in
// each folder is looked at (STAT) and tells the mode the
// server gives new files there. A server that refuses a mode keeps its own;
// one that knows no SITE CHMOD is not asked again, nor is one that knows no
// STAT asked to show a file. A server that renames onto free names only has the
// old target step aside for the moment of the rename, under the record's
// aside name, and removes it once the new file is in place: the target's
// name never goes missing but for that one rename. Only a file steps aside:
// a folder standing at the target's name stays where it is and fails the
// record. An upload that fails for good takes its part file with it (the
// target is never touched), so that a refused upload leaves no room taken.
//
// An upload the server failed for a passing reason is tried again up to
// three times; one it refused for good
// (FtpReplyMeaning::isPermanentRefusal()) is not, since each try would
// take as long and end the same way. A server's refusal holds until a
// later step of the run succeeds: the refusal of a folder
// that the client then makes fails nothing. The time of ServerSilence
// without progress (a reply the server completed, the bytes of the data
// moving, those the system holds for the server among them, see
// ServerSilenceWatch), in whatever phase, ends the run and the
// connection (as on every transport), and so does an answer that went past
// the client's bounds, at once. Everything runs in the
// thread that owns the sequencer, driven by its event loop.
class FtpCommander : public QObject
{
    Q_OBJECT

public:
    explicit FtpCommander(QObject *parent = nullptr);
    ~FtpCommander() override;

    // Nothing is sent.
    void setConnection(const QString &host, int port, bool passive);
    void setLogin(const QString &user, const QString &password);
    // Queues a copy of the record; a run under way takes it when it gets there.
    void addCommand(const FtpCommanderItem &record);
    // False when a run is under way already, or when the queue is empty (the
    // run is then reported as failed before this returns).
    bool start();
    void abort();
    // An old file is stepping aside, or stands aside, while the new one is
    // on its way to its name, or goes back to it: a stop then waits for
    // that rename (see abort()). Read from any thread.
    bool isOldFileAside() const { return oldFileAside; }
    // A stop that waited for such a rename went through: the run ends.
    bool isHeldStopThrough() const { return heldStopThrough; }

    QString errorString() const { return errorText; }
    // A connect, login or transfer-mode command failed in the current or last run.
    bool hasConnectionError() const { return connectionFailed; }
    // The server refused the login of the current or last run.
    bool isLoginRefused() const { return loginRefused; }
    // The server closed the connection with no answer to the password of
    // a login in the current or last run, though it took the login before
    // (a connection error, no refusal).
    bool isPasswordDropped() const { return passwordDropped; }
    // The server could not open the session of the current or last run
    // because of its own setup, as it said at the greeting or the login
    // (see FtpReplyMeaning::isServerFailure(); a connection error too).
    bool hasServerSetupFailed() const { return setupFailed; }
    // The server's answer went past the client's bounds in the current or
    // last run; the connection was closed (a connection error too).
    bool isAnswerTooLong() const { return answerTooLong; }
    // The server never answered the connection of the current or last run
    // within the inactivity time-out, nor greeted it (a connection error too).
    bool isServerSilent() const { return serverSilent; }
    // The same, and the connection itself was never made: nothing took it.
    bool isServerUnreached() const { return serverUnreached; }
    // The server stopped answering once it had, in the current or last
    // run: the run gave it up after the inactivity time-out (a connection
    // error too).
    bool hasFallenSilent() const { return fellSilent; }
    // Where the run was when the server fell silent.
    enum class Step {
        None,
        Connecting, // until the server's greeting ended
        LoggingIn, // from the greeting until the login's end
        MakingFolder, // a folder an upload needed (silentFolder())
        PlacingFile, // an upload's part file taking its target's place
        Record // the record's own work: its transfer, listing or command
    };
    Step silentStep() const { return stepOfSilence; }
    // What the run waited for when the server fell silent: its answer, or
    // the bytes on their way to it; and how many seconds it waited.
    ServerSilenceWatch::Silence silence() const { return silenceKind; }
    int silenceSeconds() const { return int((silenceBound + 999) / 1000); }
    // The folder being made, as the user knows it ("/a/b", "a/b").
    QString silentFolder() const { return folderOfSilence; }
    // A login succeeded on this sequencer once: a connection failing later
    // was lost rather than never made.
    bool hasBeenLoggedIn() const { return loggedIn; }
    // The server's answer that failed the last command of the current or
    // last run ("553 Could not create file."), and its code; empty and 0
    // when none did, or when a step that followed it succeeded.
    QString refusal() const { return refusalText; }
    int refusalCode() const { return refusalReplyCode; }
    // The folder ("/a/b") whose creation the server refused, when it did.
    QString refusedFolder() const { return refusedFolderPath; }
    // The login's home folder, as "/a/b/"; empty until known, and when it is the server's root.
    QString homeDirectory() const { return walk.homePath(); }
    bool isHomeDirectoryKnown() const { return walk.isHomeKnown(); }

    // The uploads of this session looked at the mode of the new files in
    // some folder, and each folder looked at gives them the published mode.
    bool givesPublishedMode() const { return modeLearning.givesPublishedMode(); }
    FtpClient *client() const { return ftp; }

    // For tests: the inactivity time-out and the pause before an upload is
    // tried again. The program never calls it; it shortens two waits (20 s
    // and 2 s otherwise) and leaves every step of a user's run as it is.
    void setTimingForTesting(int inactivityMilliseconds, int retryDelayMilliseconds);

signals:
    void messageSended(const QString &message);
    void finished(bool success);
    void commandBegin(const QString &label);
    void commandFinished(const QString &label, bool success);
    // The record stays valid during the call only.
    void ftp_command_progress(const FtpCommanderItem *record);
    void stateChanged(int state);
    void progressUpload(const QString &uri, qint64 transferred, qint64 contentlength);

private slots:
    void executeAtomicFtpCommand();
    void onTimeout();
    void done(bool error);
    void commandStarted(int id);
    void commandFinished(int id, bool error);
    void internal_stateChanged(int state);
    void dataTransferProgress(qint64 done, qint64 total);
    void rawCommandReply(int code, const QString &text);
    void listInfo(const UrlInfo &info);
    void readyRead();

private:
    void resetRun();
    bool startNextCommand();
    // By its whole path from the root; below a login folder PWD did not
    // name, down from where the client stands, or after a new login.
    void enterFolder(const QString &folder);
    // In the folder the client stands in, its parent.
    void makeFolder(const QString &folder);
    // Whether the current upload is to look at the mode its new part file gets.
    bool learnsModeHere() const;
    // After the upload of its part file: looks at its mode, sets it or
    // renames the file into the target's place, as the folder needs.
    void placePartFile();
    void connectToServer();
    void finishCommand();
    void finishRun();
    void clearQueue();
    void failCommand(const QString &text);
    void endAbortedRecord();
    // The stop goes through: nothing more goes to the server.
    void stopNow();
    // A stop held for a rename goes through, a moment after the server's
    // last answer.
    void letHeldStopThrough();
    // The current record puts back an old file a lost connection left
    // aside before anything else.
    bool putsBackFirst() const;
    // The next step of putting an uploaded part file in its target's place,
    // after the last one ended (failed: refused).
    void continuePlacing(bool failed);
    // Ends the current upload as failed with text, once its part file is
    // removed; the refusal that failed it stays the run's.
    void failUpload(const QString &text);
    // What the reply to a raw command is for.
    enum class RawReply {
        None,
        Home, // PWD, naming the home folder
        FileMode, // SITE CHMOD of an upload's part file
        FolderMode, // SITE CHMOD of a folder made for an upload
        RecordMode, // SITE CHMOD of a SetMode record
        PartStatus // STAT of an upload's part file
    };
    void setMode(RawReply purpose, int mode, const QString &name);
    void askPartStatus();
    // Learns the home folder from the answer to PWD, and goes on.
    void takeHome(int code, const QString &pwdReply);

    std::deque<std::unique_ptr<FtpCommanderItem>> queue; // the head is the current record
    // The connections made for one record: the one it found missing, and
    // four after losses (once at once, then as many as an upload's tries).
    static constexpr int ConnectionsPerRecord = 5;
    // How the current record's connection was last lost on the way.
    QString recordLoss;
    // The record of a run a silence ended, whose file the client may read
    // until its abort reaches it.
    std::unique_ptr<FtpCommanderItem> abandoned;
    FtpCommanderItem *current = nullptr;
    // Where the client stands, and the way to the current record's folder.
    FtpFolderWalk walk;
    QPointer<FtpClient> ftp;
    bool connecting = false;
    bool abortRequested = false;
    // A stop that came while an old file stood aside, let through once the
    // new file is in its place, or the old one back at its name; or once the
    // server left a step aside unanswered for a moment (stopHold), the way
    // back at its time-out.
    bool stopAfterPlacing = false;
    FtpStopHold stopHold;
    std::atomic<bool> heldStopThrough{false};
    QString errorText;
    bool connectionFailed = false;
    bool loginRefused = false;
    bool passwordDropped = false;
    bool setupFailed = false;
    bool answerTooLong = false;
    bool serverSilent = false;
    bool serverUnreached = false;
    bool fellSilent = false;
    bool timedOut = false;
    RawReply rawReply = RawReply::None;
    int rawReplyId = -1; // the client's command the purpose belongs to
    // The server's reply to the last SITE CHMOD or STAT, and its code.
    QString modeReply;
    int modeReplyCode = 0;
    QString statusText; // the lines of the last STAT reply
    bool modesOffered = true;
    bool statusOffered = true;
    FtpModeLearning modeLearning;
    QString refusalText;
    int refusalReplyCode = 0;
    QString refusedFolderPath;
    bool loggedIn = false;
    bool success = true;
    bool runFinished = false;
    int loginId = -1;
    bool autoConnect = true;
    QString host;
    QString user;
    QString password;
    bool passive = false;
    quint16 port = 21;
    // The progress of the run, and the timer that looks at it when its
    // bound would pass, or sooner (see lookLater()).
    static constexpr int QueueLookMilliseconds = 250;
    void lookLater();
    ServerSilenceWatch progress;
    int silenceBound = 0;
    QTimer timer;
    // The bytes of the transfer under way the watch was told of.
    qint64 transferCounted = 0;
    Step stepOfSilence = Step::None;
    ServerSilenceWatch::Silence silenceKind = ServerSilenceWatch::Silence::None;
    QString folderOfSilence;
    // What the run was doing at the moment: the step it fell silent at.
    Step currentStep() const;
    bool running = false;
    QTimer retryTimer; // the pause before an upload is tried again
    // Where the current upload stands in taking its target's place.
    enum class Placing {
        None, // the upload has not reached its target's place
        PuttingBack, // the old file a lost connection left aside, before the upload
        LookingAtMode, // STAT of the new part file
        SettingMode,
        Renaming,
        CheckingFolder, // entering the target: only a folder can be entered
        LeavingFolder,
        RemovingStaleAside,
        SteppingAside,
        RenamingIn,
        RemovingAside,
        RemovingFormerNames, // what an earlier version left under its own names
        RemovingPart // the upload failed; its part file goes
    };
    Placing placing = Placing::None;
    std::atomic<bool> oldFileAside{false};
    // The remote path of the upload whose old file stood aside when the
    // connection was lost: the next upload, of whatever file, or a PutBack
    // record, puts it back first, whatever the upload comes to, and over
    // whatever runs.
    QString leftAside;
    // The upload is in place: the part and aside names an earlier version
    // gave the target go, one after the other, then the upload is done.
    void removeFormerNames();
    // How many of the current upload's former names are gone.
    int formerNamesRemoved = 0;
    // What failed the upload whose part file is being removed.
    QString failedUploadText;
    QString failedUploadRefusal;
    int failedUploadCode = 0;
};
