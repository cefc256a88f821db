/*
 * Slows or breaks the loopback traffic of the test's network namespace by running tc, ip and nft
 * and by writing a setting under /proc. A method that adds a limit or a table first passes
 * runsInOwn(), so that it leaves the computer's own interfaces alone, then hands its command to
 * runTool(), whose failure text ends up in m_error. The members note what was changed: the names
 * of tables made, two flags, and the former packet size and send buffers. The destructor undoes
 * what they note; carryAgain() lifts the stop tables earlier.
 */
#include "ownnetwork.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStringList>

namespace {

// The family inet takes IPv4 and IPv6 packets alike, so one table covers both. A table for one
// port adds the port to the name, as in "inet quillora_stopped_8080".
const QByteArray Table = "inet quillora_forgotten";
const QByteArray StopTable = "inet quillora_stopped";
const QByteArray NewDroppedTable = "inet quillora_new_dropped";
// A new TCP connection's first packet.
const QByteArray NewConnection = "tcp flags & (syn | ack) == syn";
const QString SendBuffers = QStringLiteral("/proc/sys/net/ipv4/tcp_wmem");

// The loopback link's packet size, as ip shows it; empty when unknown.
QString loopbackMtu()
{
    QFile mtu(QStringLiteral("/sys/class/net/lo/mtu"));
    return mtu.open(QIODevice::ReadOnly) ? QString::fromLatin1(mtu.readAll().trimmed()) : QString();
}

bool writeSetting(const QString &file, const QByteArray &value)
{
    QFile setting(file);
    return setting.open(QIODevice::WriteOnly) && setting.write(value) == value.size();
}

// The local and remote ports of the established TCP connections a file of
// /proc/net lists, each connection from both of its ends.
QSet<QPair<int, int>> establishedPorts(const QString &file)
{
    // A set, so that the lists of two files can be united and a repeated pair of ports counts
    // once.
    QSet<QPair<int, int>> ports;
    QFile table(file);
    if (!table.open(QIODevice::ReadOnly))
        return ports;
    // The first line holds the column titles.
    table.readLine();
    while (!table.atEnd()) {
        const QList<QByteArray> fields = table.readLine().simplified().split(' ');
        // sl local_address rem_address st ...: "0100007F:1F90", state 01.
        if (fields.size() < 4 || fields.at(3) != "01")
            continue;
        // The port is what follows the last colon, in hexadecimal: "0100007F:1F90" gives "1F90",
        // which is 8080. An IPv6 address is written there without colons, so the same cut works
        // for tcp6.
        const int local = fields.at(1).mid(fields.at(1).lastIndexOf(':') + 1).toInt(nullptr, 16);
        const int remote = fields.at(2).mid(fields.at(2).lastIndexOf(':') + 1).toInt(nullptr, 16);
        ports.insert(qMakePair(local, remote));
    }
    return ports;
}

// Runs the program with the arguments and input; false with what it said.
bool runTool(const QString &program, const QStringList &arguments, const QByteArray &input,
             QString *error)
{
    QProcess tool;
    // Tools explain a failure on standard error; merged, that text is in readAll() below.
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, arguments);
    if (!tool.waitForStarted(10000)) {
        *error = QStringLiteral("%1 does not start: %2").arg(program, tool.errorString());
        return false;
    }
    tool.write(input);
    // Ends the tool's input. Reading a script from "-", nft would otherwise wait for more until
    // the time runs out.
    tool.closeWriteChannel();
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit
        || tool.exitCode() != 0) {
        *error = QStringLiteral("%1 failed: %2").arg(program, QString::fromLocal8Bit(tool.readAll()));
        return false;
    }
    return true;
}

bool runNft(const QByteArray &script, QString *error)
{
    return runTool(QStringLiteral("nft"), {QStringLiteral("-f"), QStringLiteral("-")}, script,
                   error);
}

} // namespace

OwnNetwork::~OwnNetwork()
{
    QString ignored;
    // Each table is deleted by a run of its own, so one that cannot be deleted does not keep the
    // others in place.
    for (const QList<QByteArray> *tables : {&m_stopTables, &m_newDroppedTables}) {
        for (const QByteArray &table : *tables)
            runNft("delete table " + table + "\n", &ignored);
    }
    if (m_tableMade)
        runNft("delete table " + Table + "\n", &ignored);
    // Empty means that limitBytesPerSecond() never came to change the setting, so there is nothing
    // to put back.
    if (!m_formerSendBuffers.isEmpty())
        writeSetting(SendBuffers, m_formerSendBuffers);
    if (!m_formerMtu.isEmpty())
        runTool(QStringLiteral("ip"),
                {QStringLiteral("link"), QStringLiteral("set"), QStringLiteral("lo"),
                 QStringLiteral("mtu"), m_formerMtu},
                QByteArray(), &ignored);
    if (m_rateLimited)
        runTool(QStringLiteral("tc"),
                {QStringLiteral("qdisc"), QStringLiteral("del"), QStringLiteral("dev"),
                 QStringLiteral("lo"), QStringLiteral("root")},
                QByteArray(), &ignored);
}

bool OwnNetwork::isOwn()
{
    // A namespace of the test's own has its loopback interface and no other.
    QFile devices(QStringLiteral("/proc/net/dev"));
    if (!devices.open(QIODevice::ReadOnly))
        return false;
    QStringList names;
    const QList<QByteArray> lines = devices.readAll().split('\n');
    // Two title lines come first. In the others the name stands before the colon: "    lo: 5024
    // 62" gives "lo".
    for (int i = 2; i < lines.size(); ++i) {
        const QByteArray name = lines.at(i).trimmed().split(':').value(0);
        if (!name.isEmpty())
            names << QString::fromLatin1(name);
    }
    return names == QStringList{QStringLiteral("lo")};
}

bool OwnNetwork::runsInOwn()
{
    if (isOwn())
        return true;
    m_error = QStringLiteral("The test does not run in a network namespace of its own");
    return false;
}

bool OwnNetwork::limitRate(int megabits)
{
    if (!runsInOwn())
        return false;
    // A token bucket as a link of that rate forwards: a burst of a few
    // packets, the rest queued.
    if (!runTool(QStringLiteral("tc"),
                 {QStringLiteral("qdisc"), m_rateLimited ? QStringLiteral("change") : QStringLiteral("add"),
                  QStringLiteral("dev"), QStringLiteral("lo"), QStringLiteral("root"),
                  QStringLiteral("tbf"), QStringLiteral("rate"),
                  QStringLiteral("%1mbit").arg(megabits), QStringLiteral("burst"),
                  QStringLiteral("256kb"), QStringLiteral("latency"), QStringLiteral("1s")},
                 QByteArray(), &m_error))
        return false;
    // Noted only once tc succeeded: the root takes one such queue, so the next call of either
    // limit must change it, not add another. The latest rate replaces the former one.
    m_rateLimited = true;
    return true;
}

// tc takes bits: 125000 bytes become "1000000bit". The product is computed in 64 bits, since
// 300,000,000 bytes make 2,400,000,000 bits, more than an int holds.
bool OwnNetwork::limitBytesPerSecond(int bytes)
{
    if (!runsInOwn())
        return false;
    // Only the first call reads the packet size. A later one would find the 1500 set here, and the
    // destructor would then restore that.
    if (m_formerMtu.isEmpty()) {
        m_formerMtu = loopbackMtu();
        if (!runTool(QStringLiteral("ip"),
                     {QStringLiteral("link"), QStringLiteral("set"), QStringLiteral("lo"),
                      QStringLiteral("mtu"), QStringLiteral("1500")},
                     QByteArray(), &m_error))
            return false;
    }
    if (m_formerSendBuffers.isEmpty()) {
        QFile buffers(SendBuffers);
        if (!buffers.open(QIODevice::ReadOnly)) {
            m_error = QStringLiteral("Cannot read %1").arg(SendBuffers);
            return false;
        }
        // The kernel separates the three numbers by tabs; simplified() makes them single spaces.
        // Kept before the write, so that the destructor can put them back.
        m_formerSendBuffers = buffers.readAll().trimmed().simplified();
        // The least, the first and the most a socket's send buffer holds.
        if (!writeSetting(SendBuffers, "4096 2097152 4194304")) {
            m_error = QStringLiteral("Cannot write %1").arg(SendBuffers);
            return false;
        }
    }
    // A token bucket of a few packets, the rest queued.
    if (!runTool(QStringLiteral("tc"),
                 {QStringLiteral("qdisc"),
                  m_rateLimited ? QStringLiteral("change") : QStringLiteral("add"),
                  QStringLiteral("dev"), QStringLiteral("lo"), QStringLiteral("root"),
                  QStringLiteral("tbf"), QStringLiteral("rate"),
                  QStringLiteral("%1bit").arg(qint64(bytes) * 8), QStringLiteral("burst"),
                  QStringLiteral("4kb"), QStringLiteral("latency"), QStringLiteral("1s")},
                 QByteArray(), &m_error))
        return false;
    m_rateLimited = true;
    return true;
}

// For port 8080, stopCarrying() comes here with two matches and gets a chain that accepts by
// default, with the rules "tcp sport 8080 drop" and "tcp dport 8080 drop". Without matches the
// chain has no rules and its policy drops everything.
bool OwnNetwork::addDroppingTable(const QByteArray &name, const QList<QByteArray> &matches,
                                  QList<QByteArray> &tables)
{
    if (!runsInOwn())
        return false;
    // Dropped as they arrive: by the chain's policy where every packet is,
    // by its rules otherwise.
    QByteArray script = "add table " + name + "\n" + "add chain " + name
                        + " arriving { type filter hook input priority -300; policy "
                        + (matches.isEmpty() ? "drop" : "accept") + "; }\n";
    // One rule for each match, so a packet is dropped as soon as one of them takes it; within a
    // single rule all conditions would have to hold.
    for (const QByteArray &match : matches)
        script += "add rule " + name + " arriving " + match + " drop\n";
    if (!runNft(script, &m_error))
        return false;
    // Kept only after nft took the script, which it applies as a whole or not at all.
    tables << name;
    return true;
}

bool OwnNetwork::stopCarrying()
{
    return addDroppingTable(StopTable, {}, m_stopTables);
}

bool OwnNetwork::stopCarrying(quint16 port)
{
    // Both ends of a connection lie in this namespace, so its packets of either direction arrive
    // here: those to the server carry the port as destination, its answers as source.
    const QByteArray number = QByteArray::number(port);
    return addDroppingTable(StopTable + '_' + number,
                            {"tcp sport " + number, "tcp dport " + number}, m_stopTables);
}

bool OwnNetwork::dropNewConnections()
{
    return addDroppingTable(NewDroppedTable, {NewConnection}, m_newDroppedTables);
}

bool OwnNetwork::dropNewConnections(quint16 port)
{
    // The match takes packets with SYN set and ACK clear. The server's answer has both set and the
    // packets of open connections have no SYN alone, so these pass.
    const QByteArray number = QByteArray::number(port);
    return addDroppingTable(NewDroppedTable + '_' + number,
                            {"tcp dport " + number + ' ' + NewConnection}, m_newDroppedTables);
}

bool OwnNetwork::carryAgain()
{
    // Only the stop tables go; dropped new connections and forgotten ones stay as they are. With
    // nothing stopped this succeeds without running nft.
    for (const QByteArray &table : qAsConst(m_stopTables)) {
        if (!runNft("delete table " + table + "\n", &m_error))
            return false;
    }
    m_stopTables.clear();
    return true;
}

int OwnNetwork::forgetOpenConnections()
{
    if (!runsInOwn())
        return -1;
    // Both lists are needed before counting: an IPv4 client of a server listening on IPv6 has its
    // own end in tcp and the server's in tcp6.
    const QSet<QPair<int, int>> ports = establishedPorts(QStringLiteral("/proc/net/tcp"))
                                        + establishedPorts(QStringLiteral("/proc/net/tcp6"));
    // Dropped as they arrive: the sender's system sends them, and goes on
    // sending them again, as towards a NAT that forgot the connection.
    QByteArray script;
    // Made once; later calls add their rules to the same chain, so connections forgotten earlier
    // stay forgotten.
    if (!m_tableMade)
        script += "add table " + Table + "\n"
                  "add chain " + Table
                  + " arriving { type filter hook input priority -300; policy accept; }\n";
    // A packet arriving at the local end comes from the remote port, hence the swap. A client on
    // 40000 and a server on 8080 give the pairs (40000, 8080) and (8080, 40000), and so one rule
    // for each direction.
    for (const QPair<int, int> &pair : ports)
        script += "add rule " + Table + " arriving tcp sport " + QByteArray::number(pair.second)
                  + " tcp dport " + QByteArray::number(pair.first) + " drop\n";
    if (!runNft(script, &m_error))
        return -1;
    m_tableMade = true;
    // Each connection was listed from both ends: four pairs are two connections.
    return ports.size() / 2;
}
