#pragma once

// The transport that reaches a web space, as its publication settings name
// it (CustomConnexionSettings::vfsProtocol()) and VirtualFileSystem::create()
// makes it; each value stands for its number, which the records and the
// callers pass on.
enum class TransportKind : int {
    // No transport can reach the web space.
    None = -1,
    // A folder of this computer.
    LocalFolder = 0,
    // A kind no setting of this version yields and no transport serves;
    // the addresses of its web spaces carry the user's login.
    Withdrawn = 1,
    // Plain FTP through the program's own FTP client.
    FtpClient = 2,
    // FTP, FTPS and SFTP through libcurl.
    Curl = 3,
};
