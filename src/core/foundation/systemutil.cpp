/*
 * Answers questions about the Linux desktop the program runs on: its standard folders, the program
 * that opens web pages, the processors it may use. The browser is found by a chain: xdg-settings
 * names a desktop file, that file is located, its Exec value is read and unescaped, and the first
 * word of it is resolved to an executable. A step that finds nothing yields an empty string, and
 * the search then falls back to xdg-open. Nothing is kept between calls, so a changed desktop
 * setting shows at the next one.
 */
#include "core/foundation/systemutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>

#include <sched.h>

namespace {

constexpr int XdgSettingsTimeoutMs = 3000;

// Splits a desktop-entry Exec value into its words: blanks separate them,
// double quotes group them, and inside quotes a backslash escapes the next
// character.
QStringList splitExecLine(const QString &line)
{
    QStringList words;
    QString word;
    // Kept apart from word being empty, so that a quoted empty string still counts: "" a gives an
    // empty word and then a.
    bool inWord = false;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            // A backslash that ends the line has nothing to escape and is kept as itself.
            if (c == QLatin1Char('\\') && i + 1 < line.size()) {
                word += line.at(++i);
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            inWord = true;
        } else if (c.isSpace()) {
            if (inWord)
                words.append(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    // The last word has no blank after it to close it; a quote left open ends here too.
    if (inWord)
        words.append(word);
    return words;
}

// Undoes the escapes of a desktop-entry string value.
QString unescapeDesktopValue(const QString &value)
{
    QString out;
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != QLatin1Char('\\') || i + 1 >= value.size()) {
            out += c;
            continue;
        }
        const QChar next = value.at(++i);
        switch (next.unicode()) {
        case 's': out += QLatin1Char(' '); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case '\\': out += QLatin1Char('\\'); break;
        // An unknown escape keeps its backslash, because Exec is escaped twice: \" must come
        // through unchanged for splitExecLine() to undo as quoting.
        default:
            out += QLatin1Char('\\');
            out += next;
            break;
        }
    }
    return out;
}

// Gives the first Exec value of the main group, unescaped but not yet split; empty when the file
// cannot be opened or has none.
QString desktopEntryExec(const QString &desktopFile)
{
    QFile file(desktopFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream in(&file);
    in.setCodec("UTF-8");
    bool inMainGroup = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Other groups, such as those of additional actions, can have Exec lines of their own,
            // which must not be taken for the main one.
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (inMainGroup && line.startsWith(QLatin1String("Exec"))) {
            const int equals = line.indexOf(QLatin1Char('='));
            // The whole key is compared: blanks before the equals sign are accepted, while a
            // longer key that only begins with Exec is passed over.
            if (equals > 0 && line.leftRef(equals).trimmed() == QLatin1String("Exec"))
                return unescapeDesktopValue(line.mid(equals + 1).trimmed());
        }
    }
    return QString();
}

QString desktopDefaultBrowserId()
{
    const QString xdgSettings = QStandardPaths::findExecutable(QStringLiteral("xdg-settings"));
    if (xdgSettings.isEmpty())
        return QString();
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(xdgSettings, {QStringLiteral("get"), QStringLiteral("default-web-browser")},
                  QIODevice::ReadOnly);
    if (!process.waitForFinished(XdgSettingsTimeoutMs)) {
        process.kill();
        // Waits for the killed process to end, so that it is not still running when the QProcess
        // is destroyed.
        process.waitForFinished();
        return QString();
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    const QString id = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    // A desktop file id is a bare file name.
    if (!id.endsWith(QLatin1String(".desktop")) || id.contains(QLatin1Char('/'))
        || id.startsWith(QLatin1Char('.')))
        return QString();
    return id;
}

} // namespace

bool SystemUtil::isClassicStyle()
{
    return false;
}

QString SystemUtil::osVersionName()
{
    return QStringLiteral("linux");
}

bool SystemUtil::isCocoa()
{
    return false;
}

QString SystemUtil::standardFolder(const int &kind)
{
    QString path;
    switch (kind) {
    case DocumentsFolder:
        path = QDir::cleanPath(
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).trimmed());
        break;
    case PicturesFolder:
        path = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        break;
    case ApplicationsFolder:
        path = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
        break;
    default:
        return QString();
    }
    // An empty path stays empty: with a slash added it would name the root folder.
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

QString SystemUtil::dialogStartFolder(const QString &remembered, FolderKind kind)
{
    QString folder;
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        folder = remembered;
    else if (QFileInfo(standardFolder(kind)).isDir())
        folder = standardFolder(kind);
    else
        folder = QDir::homePath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// Only the first word counts, so arguments and placeholders such as %u drop out. A bare name is
// searched for in PATH; one with a slash must be an absolute path to an executable file, so a
// relative path gives an empty result.
QString SystemUtil::executablePath(const QString &commandLine)
{
    const QString program = splitExecLine(commandLine).value(0);
    if (program.isEmpty())
        return QString();
    if (!program.contains(QLatin1Char('/')))
        return QStandardPaths::findExecutable(program);
    const QFileInfo info(program);
    if (!info.isAbsolute() || !info.isFile() || !info.isExecutable())
        return QString();
    return QDir::cleanPath(info.absoluteFilePath());
}

QString SystemUtil::defaultBrowser()
{
    const QString id = desktopDefaultBrowserId();
    if (!id.isEmpty()) {
        const QString desktopFile =
            QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id);
        if (!desktopFile.isEmpty()) {
            const QString program = executablePath(desktopEntryExec(desktopFile));
            if (!program.isEmpty())
                return program;
        }
    }
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
}

int SystemUtil::processorCount()
{
    cpu_set_t processors;
    // Counts the processors this thread may run on, not those installed: 2 when it is held to 2 of
    // 8. The call fails where the system's mask is larger than cpu_set_t, and Qt's count is used
    // then.
    if (sched_getaffinity(0, sizeof(processors), &processors) == 0)
        return qMax(1, CPU_COUNT(&processors));
    return qMax(1, QThread::idealThreadCount());
}
