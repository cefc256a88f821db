#pragma once

#include <QString>

// What an FTP server's replies mean for the client. Of a refused login: a
// server that takes logins over an encrypted connection only says so in
// words (vsftpd "530 Non-anonymous sessions must use encryption.", proftpd
// "550 SSL/TLS required on the control channel", pure-ftpd "421 …
// reconnect using TLS"), under codes that other servers give a wrong
// password.
class FtpReplyMeaning
{
public:
    // The reply asks for TLS, SSL or encryption.
    static bool asksForEncryption(const QString &reply);
    // What a refused login tells: to choose FTPS when a plain connection
    // (encrypted false) met a reply that asks for encryption, else to check
    // the login and the password; with the server's reply where it gave one.
    static QString loginRefused(const QString &login, const QString &host, const QString &reply,
                                bool encrypted);
    // The folder a reply to PWD names, from the root ("/a/b"): quoted, a
    // quote in it doubled as RFC 959 writes it, or left single as some
    // servers send it. Empty where it names none the client can go back
    // to: a refusal, an unquoted, relative or Windows path.
    static QString namedFolder(int code, const QString &reply);
    // What a reply of code says of why, its text as the reply reader joins
    // its lines: the code a line repeats ("451-Transfer aborted") left out,
    // and the figures pure-ftpd adds to a failed transfer's reply ("0.004
    // seconds (measured here), 5.34 Mbytes per second"), which say nothing
    // of why.
    static QString statedReason(int code, const QString &text);
    // The reply ends the session, which the server closes after it: 421,
    // or vsftpd's "500 OOPS: …" of a session process that died. Nothing
    // was refused: the same command may pass on a new connection.
    static bool endsSession(int code, const QString &reply);
    // vsftpd's "500 OOPS: …": a process of the server's own failed. At the
    // greeting or in answer to the login, the server could not open the
    // session because of its own setup ("refusing to run with writable
    // root inside chroot()", "cannot change directory:…"), which no login
    // of the user's mends; later, the session's process died.
    static bool isServerFailure(int code, const QString &reply);
    // A server failure of the session's own process, which died or lost
    // its link to the server's privileged one ("child died",
    // "priv_sock_…"), whatever step it met: where the server opened a
    // session before, its setup lets one open, and a new connection may.
    static bool isSessionProcessLost(int code, const QString &reply);
    // proftpd's answer to a login past its limit of sessions, of the
    // account's or of all ("530 Sorry, the maximum number of clients (1)
    // for this user are already connected."), after which it ends the
    // session: the password was taken, a session ended meanwhile makes room.
    // So is pure-ftpd's past its limit of the account's ("421 I can't
    // accept more than 1 connections as the same user"), and vsftpd's
    // greeting past its limit of an address's or of all ("421 There are
    // too many connections from your internet address.", "421 There are
    // too many connected users, please try later."), and pure-ftpd's
    // greeting past the same limits ("421 Too many connections (1) from
    // this IP", "421 1 users (the maximum) are already logged in, sorry").
    static bool isSessionLimit(int code, const QString &reply);
    // An answer to an upload tells that trying again would fail the same way:
    // a 5xx, a 452 (no room for the file), or a 451 that names a full
    // space, a write failure or a refusal. Other 4xx answers (421, 425,
    // 426, 450, a bare 451 "local error") pass, as does an answer that
    // ended the session (endsSession()).
    static bool isPermanentRefusal(int code, const QString &reply);
    // The answer tells that the space on the server is full: 452 and 552,
    // or a 451 naming the space, the quota or the disk.
    static bool isSpaceFull(int code, const QString &reply);
};
