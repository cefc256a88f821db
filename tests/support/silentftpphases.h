#pragma once

#include "model/publication/transferprotocol.h"

#include <QList>
#include <QMetaType>

#include <functional>

class ConcurrentOperations;
class TestCertificates;

// The moments of an FTP or FTPS session at which a scripted server falls
// silent, each with the operation of a transport that meets it and what the
// transport must say once it gave up: that the server does not answer, or
// that it stopped answering, or taking the bytes on their way to it, while
// the transport did what it did. Every row runs
// with the time a transport waits for a silent server set to Seconds (the
// listing trickled by the kilobyte to SlowTrickleSeconds), and must end
// within four times that. The rows of a test function are
// independent, each with a server and a transport of its own: they run
// all at once, when the first of them runs, and wait out the bound
// together.
namespace SilentFtpPhases {

constexpr int Seconds = 4;
constexpr int SlowTrickleSeconds = 10;

// Adds the rows of the protocols (columns "protocol" and "phase") to the
// data of the test function that runs, and keeps them for run().
void addRows(const QList<TransferProtocol> &protocols);
// Operations of the test's own that wait out the same bound, run at once
// with the rows: alongside adds them, and answers what judges them once
// every operation ended.
using Alongside = std::function<std::function<void()>(ConcurrentOperations &operations)>;

// Fails the row of the test function that runs where it failed; the first
// row to come runs every row addRows() kept, and the operations alongside
// adds. FTPS rows need the certificates the server shows, which the test's
// trusted store holds.
void run(const TestCertificates *certificates, const Alongside &alongside = {});

} // namespace SilentFtpPhases

Q_DECLARE_METATYPE(TransferProtocol)
