#pragma once

// How the server of a web space is reached, as its connection record names
// it ("vfs_protocol", stored as the number each value has here) and the
// publication settings offer it. The program's own FTP client serves plain
// FTP; the libcurl transport serves every other protocol (see
// TransportKind). No record names 1.
enum class TransferProtocol : int {
    // "FTP": plain FTP through the program's own client; a record's default.
    Ftp = -1,
    // "FTP Optimized": plain FTP through libcurl.
    CurlFtp = 0,
    // "FTPS Explicit (TLS)": FTP that turns to TLS once connected.
    ExplicitFtps = 2,
    // "FTPS Implicit (TLS)": FTP over TLS from the first byte.
    ImplicitFtps = 3,
    Sftp = 4,
};
