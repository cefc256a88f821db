<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>QDialogButtonBox</name>
        <message>
            <source>Abort</source>
            <translation>Abort</translation>
        </message>
    </context>
    <context>
        <name>Q3FileDialog</name>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
    </context>
    <context>
        <name>VirtualFileSystem</name>
        <message>
            <source>Bad Credentials</source>
            <translation>Bad Credentials</translation>
        </message>
        <message>
            <source>Invalid Account</source>
            <translation>Invalid Account</translation>
        </message>
    </context>
    <context>
        <name>VFSLocal</name>
        <message>
            <source>the copy of an earlier file still runs</source>
            <translation>the copy of an earlier file still runs</translation>
        </message>
        <message numerus="yes">
            <source>the disk took nothing for %n second(s)</source>
            <translation>
                <numerusform>the disk took nothing for %n second</numerusform>
                <numerusform>the disk took nothing for %n seconds</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 is a file that other names lead to as well: its mode, which is theirs too, was left as it is.</source>
            <translation>%1 is a file that other names lead to as well: its mode, which is theirs too, was left as it is.</translation>
        </message>
        <message>
            <source>%1 could not be written (%2).</source>
            <translation>%1 could not be written (%2).</translation>
        </message>
        <message>
            <source>Abort by user</source>
            <translation>Abort by user</translation>
        </message>
        <message>
            <source>An error occurred while copying file: %1</source>
            <translation>An error occurred while copying file: %1</translation>
        </message>
        <message>
            <source>Can't copy file: %1</source>
            <translation>Can't copy file: %1</translation>
        </message>
        <message>
            <source>Can't create folder: %1</source>
            <translation>Can't create folder: %1</translation>
        </message>
        <message>
            <source>Can't create target: %1</source>
            <translation>Can't create target: %1</translation>
        </message>
        <message>
            <source>Can't delete target: %1</source>
            <translation>Can't delete target: %1</translation>
        </message>
        <message>
            <source>Can't remove folder: %1</source>
            <translation>Can't remove folder: %1</translation>
        </message>
        <message>
            <source>Can't remove resource: %1</source>
            <translation>Can't remove resource: %1</translation>
        </message>
        <message>
            <source>Folder don't exists: %1</source>
            <translation>Folder don't exists: %1</translation>
        </message>
        <message>
            <source>no reason given</source>
            <translation>no reason given</translation>
        </message>
        <message>
            <source>Resource not exists: %1</source>
            <translation>Resource not exists: %1</translation>
        </message>
        <message>
            <source>Source %1 not exists</source>
            <translation>Source %1 not exists</translation>
        </message>
        <message>
            <source>Target exists, and want not to force: %1</source>
            <translation>Target exists, and want not to force: %1</translation>
        </message>
        <message>
            <source>The disk holding %1 is full: %2 could not be written. Free some room on it, then publish again.</source>
            <translation>The disk holding %1 is full: %2 could not be written. Free some room on it, then publish again.</translation>
        </message>
        <message>
            <source>The folder %1 takes no writes (%2): %3 could not be written. Choose a folder you may write in as the publication folder, then publish again.</source>
            <translation>The folder %1 takes no writes (%2): %3 could not be written. Choose a folder you may write in as the publication folder, then publish again.</translation>
        </message>
        <message>
            <source>The mode of %1 could not be set (%2).</source>
            <translation>The mode of %1 could not be set (%2).</translation>
        </message>
    </context>
    <context>
        <name>HeldPublicationFolder</name>
        <message>
            <source>%1 is a link that another account made inside the publication folder: the run follows only your own links there, and wrote nothing through it. Remove the link, or make your own in its place, then publish again.</source>
            <translation>%1 is a link that another account made inside the publication folder: the run follows only your own links there, and wrote nothing through it. Remove the link, or make your own in its place, then publish again.</translation>
        </message>
        <message>
            <source>%1 is a link that another account made on the way to the publication folder %2, where someone who may write into a shared folder on that way could have put it: the run follows there only your own links and root&apos;s, and wrote nothing through it. Remove the link, or make your own in its place, then publish again.</source>
            <translation>%1 is a link that another account made on the way to the publication folder %2, where someone who may write into a shared folder on that way could have put it: the run follows there only your own links and root&apos;s, and wrote nothing through it. Remove the link, or make your own in its place, then publish again.</translation>
        </message>
        <message>
            <source>%1 could not be opened (%2).</source>
            <translation>%1 could not be opened (%2).</translation>
        </message>
        <message>
            <source>The publication folder %1 was moved or removed while publishing, or something else was put in its place: the run stopped and wrote nothing more, neither into the folder where it went nor at its name. Publish again to publish the whole site into the folder now at %1.</source>
            <translation>The publication folder %1 was moved or removed while publishing, or something else was put in its place: the run stopped and wrote nothing more, neither into the folder where it went nor at its name. Publish again to publish the whole site into the folder now at %1.</translation>
        </message>
    </context>
    <context>
        <name>VFSCurl</name>
        <message>
            <source>Operation aborted by user</source>
            <translation>Operation aborted by user</translation>
        </message>
        <message>
            <source>The host key of %1 changed: the server now shows the key %2. If the server was reinstalled, remove the line of %1 from %3 and publish again; otherwise do not publish: another machine may be answering in its place.</source>
            <translation>The host key of %1 changed: the server now shows the key %2. If the server was reinstalled, remove the line of %1 from %3 and publish again; otherwise do not publish: another machine may be answering in its place.</translation>
        </message>
        <message>
            <source>Can't createDirectory %1</source>
            <translation>Can't createDirectory %1</translation>
        </message>
        <message>
            <source>Can't getData for %1</source>
            <translation>Can't getData for %1</translation>
        </message>
        <message>
            <source>Can't getFile for %1</source>
            <translation>Can't getFile for %1</translation>
        </message>
        <message>
            <source>Can't list %1</source>
            <translation>Can't list %1</translation>
        </message>
        <message>
            <source>Can't putData to %1</source>
            <translation>Can't putData to %1</translation>
        </message>
        <message>
            <source>Can't putFile %1 to %2</source>
            <translation>Can't putFile %1 to %2</translation>
        </message>
        <message>
            <source>Can't removeEmptyFolder %1</source>
            <translation>Can't removeEmptyFolder %1</translation>
        </message>
        <message>
            <source>Can't removeResource %1</source>
            <translation>Can't removeResource %1</translation>
        </message>
        <message>
            <source>Can't resourceExists to %1</source>
            <translation>Can't resourceExists to %1</translation>
        </message>
        <message>
            <source>Can't write file: %1</source>
            <translation>Can't write file: %1</translation>
        </message>
        <message>
            <source>Error #%1: %2 (%3)</source>
            <translation>Error #%1: %2 (%3)</translation>
        </message>
        <message>
            <source>Resource is empty</source>
            <translation>Resource is empty</translation>
        </message>
        <message>
            <source>SFTP is refused: no file records the host keys of this web space</source>
            <translation>SFTP is refused: no file records the host keys of this web space</translation>
        </message>
        <message>
            <source>The path holds a character that cannot be sent to the server: %1</source>
            <translation>The path holds a character that cannot be sent to the server: %1</translation>
        </message>
        <message>
            <source>The server's host key differs from the one recorded for this web space</source>
            <translation>The server's host key differs from the one recorded for this web space</translation>
        </message>
        <message>
            <source>Unknown transfer protocol: %1</source>
            <translation>Unknown transfer protocol: %1</translation>
        </message>
        <message>
            <source>createDirectory: directory is empty</source>
            <translation>createDirectory: directory is empty</translation>
        </message>
        <message>
            <source>The certificate of %1 has changed: it was accepted with the fingerprint %2, the server now shows %3. If the server&apos;s certificate was renewed, remove the line of %1 from %4 and publish again; otherwise do not publish: another machine may be answering in its place.</source>
            <translation>The certificate of %1 has changed: it was accepted with the fingerprint %2, the server now shows %3. If the server&apos;s certificate was renewed, remove the line of %1 from %4 and publish again; otherwise do not publish: another machine may be answering in its place.</translation>
        </message>
        <message>
            <source>The certificate of %1 is not trusted (%2): publish only once this computer trusts it.</source>
            <translation>The certificate of %1 is not trusted (%2): publish only once this computer trusts it.</translation>
        </message>
        <message>
            <source>The certificate of %1 is not trusted (%2). Its SHA-256 fingerprint is %3. If it is your server&apos;s certificate, add it, or the authority that signed it, to the certificates this computer trusts and publish again; otherwise do not publish: another machine may be answering in its place.</source>
            <translation>The certificate of %1 is not trusted (%2). Its SHA-256 fingerprint is %3. If it is your server&apos;s certificate, add it, or the authority that signed it, to the certificates this computer trusts and publish again; otherwise do not publish: another machine may be answering in its place.</translation>
        </message>
        <message>
            <source>The certificate of %1 is made out to %2, not to %1. Type the host name the certificate names in the publication settings, or ask your provider which one to use; otherwise do not publish: another machine may be answering in its place. Its SHA-256 fingerprint is %3.</source>
            <translation>The certificate of %1 is made out to %2, not to %1. Type the host name the certificate names in the publication settings, or ask your provider which one to use; otherwise do not publish: another machine may be answering in its place. Its SHA-256 fingerprint is %3.</translation>
        </message>
        <message>
            <source>another name</source>
            <translation>another name</translation>
        </message>
        <message>
            <source>No secure connection could be made with %1 (%2): check the protocol and the port in the publication settings.</source>
            <translation>No secure connection could be made with %1 (%2): check the protocol and the port in the publication settings.</translation>
        </message>
        <message>
            <source>%1 refused to remove %2 (&quot;%3&quot;).</source>
            <translation>%1 refused to remove %2 (&quot;%3&quot;).</translation>
        </message>
        <message>
            <source>%1 refused to list the folder %2 (&quot;%3&quot;).</source>
            <translation>%1 refused to list the folder %2 (&quot;%3&quot;).</translation>
        </message>
        <message>
            <source>%1 refused to send %2 (&quot;%3&quot;).</source>
            <translation>%1 refused to send %2 (&quot;%3&quot;).</translation>
        </message>
        <message>
            <source>Can&apos;t set the mode of %1</source>
            <translation>Can&apos;t set the mode of %1</translation>
        </message>
        <message>
            <source>The mode of %1 could not be set (%2).</source>
            <translation>The mode of %1 could not be set (%2).</translation>
        </message>
    </context>
    <context>
        <name>TransportMessages</name>
        <message>
            <source>%1 answers on port %2 as a web server (&quot;%3&quot;), not as an FTP server: choose the port of its FTP server (most often 21) in the publication settings.</source>
            <translation>%1 answers on port %2 as a web server (&quot;%3&quot;), not as an FTP server: choose the port of its FTP server (most often 21) in the publication settings.</translation>
        </message>
        <message>
            <source>%1 answers on port %2 in TLS, as an FTPS server with implicit TLS or a web server over HTTPS does, not as an SSH server: choose the protocol of that port in the publication settings, or the port of its SSH server (most often 22).</source>
            <translation>%1 answers on port %2 in TLS, as an FTPS server with implicit TLS or a web server over HTTPS does, not as an SSH server: choose the protocol of that port in the publication settings, or the port of its SSH server (most often 22).</translation>
        </message>
        <message>
            <source>%1 answers on port %2 as a web server (&quot;%3&quot;), not as an SSH server: choose the port of its SSH server (most often 22) in the publication settings.</source>
            <translation>%1 answers on port %2 as a web server (&quot;%3&quot;), not as an SSH server: choose the port of its SSH server (most often 22) in the publication settings.</translation>
        </message>
        <message>
            <source>%1 does not answer on port %2 as an SSH server does (&quot;%3&quot;): check the protocol and the port in the publication settings (an SSH server's port is most often 22).</source>
            <translation>%1 does not answer on port %2 as an SSH server does (&quot;%3&quot;): check the protocol and the port in the publication settings (an SSH server's port is most often 22).</translation>
        </message>
        <message>
            <source>%1 answers on port %2 as an FTP server (&quot;%3&quot;), not as an SSH server: choose an FTP protocol in the publication settings, or the port of its SSH server (most often 22).</source>
            <translation>%1 answers on port %2 as an FTP server (&quot;%3&quot;), not as an SSH server: choose an FTP protocol in the publication settings, or the port of its SSH server (most often 22).</translation>
        </message>
        <message>
            <source>%1 answers on port %2 as an SSH server (&quot;%3&quot;), not as an FTP server: choose &quot;SFTP&quot; as the protocol in the publication settings, or the port of its FTP server.</source>
            <translation>%1 answers on port %2 as an SSH server (&quot;%3&quot;), not as an FTP server: choose &quot;SFTP&quot; as the protocol in the publication settings, or the port of its FTP server.</translation>
        </message>
        <message>
            <source>Login refused for user %1 on host %2: check the login and the password in the publication settings.</source>
            <translation>Login refused for user %1 on host %2: check the login and the password in the publication settings.</translation>
        </message>
        <message>
            <source>Cannot connect to %1 (%2): check the host name and the port in the publication settings.</source>
            <translation>Cannot connect to %1 (%2): check the host name and the port in the publication settings.</translation>
        </message>
        <message>
            <source>%1 sent more than a server&apos;s answer may hold (%2): check the host name and the port in the publication settings, and if they are right, tell your provider that the server answers without end.</source>
            <translation>%1 sent more than a server&apos;s answer may hold (%2): check the host name and the port in the publication settings, and if they are right, tell your provider that the server answers without end.</translation>
        </message>
        <message>
            <source>a line of its answer went past %1 KB</source>
            <translation>a line of its answer went past %1 KB</translation>
        </message>
        <message>
            <source>its answer went past %1 lines or %2 KB</source>
            <translation>its answer went past %1 lines or %2 KB</translation>
        </message>
        <message>
            <source>its answer went on without end</source>
            <translation>its answer went on without end</translation>
        </message>
        <message>
            <source>the listing went past %1 lines, %2 MB or a line of %3 KB</source>
            <translation>the listing went past %1 lines, %2 MB or a line of %3 KB</translation>
        </message>
        <message>
            <source>the file went past %1 MB</source>
            <translation>the file went past %1 MB</translation>
        </message>
        <message>
            <source>The connection to %1 was lost while %2: %3 once the server answers.</source>
            <translation>The connection to %1 was lost while %2: %3 once the server answers.</translation>
        </message>
        <message>
            <source>%1 changed on this computer while it was sent, so the server does not hold it as it is: %2 once it no longer changes.</source>
            <translation>%1 changed on this computer while it was sent, so the server does not hold it as it is: %2 once it no longer changes.</translation>
        </message>
        <message numerus="yes">
            <source>%1 stopped answering while %2: it said nothing for %n second(s). Once it answers again, %3.</source>
            <translation>
                <numerusform>%1 stopped answering while %2: it said nothing for %n second. Once it answers again, %3.</numerusform>
                <numerusform>%1 stopped answering while %2: it said nothing for %n seconds. Once it answers again, %3.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The link to %1 stopped moving while %2: for %n second(s) the server took nothing more of what was on its way. Check the connection to the Internet, then %3.</source>
            <translation>
                <numerusform>The link to %1 stopped moving while %2: for %n second the server took nothing more of what was on its way. Check the connection to the Internet, then %3.</numerusform>
                <numerusform>The link to %1 stopped moving while %2: for %n seconds the server took nothing more of what was on its way. Check the connection to the Internet, then %3.</numerusform>
            </translation>
        </message>
        <message>
            <source>publish again</source>
            <translation>publish again</translation>
        </message>
        <message>
            <source>test the connection again</source>
            <translation>test the connection again</translation>
        </message>
        <message>
            <source>try again</source>
            <translation>try again</translation>
        </message>
        <message>
            <source>a test file</source>
            <translation>a test file</translation>
        </message>
        <message>
            <source>connecting</source>
            <translation>connecting</translation>
        </message>
        <message>
            <source>logging in</source>
            <translation>logging in</translation>
        </message>
        <message>
            <source>putting %1 in its place</source>
            <translation>putting %1 in its place</translation>
        </message>
        <message>
            <source>sending %1</source>
            <translation>sending %1</translation>
        </message>
        <message>
            <source>looking for %1</source>
            <translation>looking for %1</translation>
        </message>
        <message>
            <source>creating the folder %1</source>
            <translation>creating the folder %1</translation>
        </message>
        <message>
            <source>removing %1</source>
            <translation>removing %1</translation>
        </message>
        <message>
            <source>listing %1</source>
            <translation>listing %1</translation>
        </message>
        <message>
            <source>receiving %1</source>
            <translation>receiving %1</translation>
        </message>
        <message>
            <source>setting the mode of %1</source>
            <translation>setting the mode of %1</translation>
        </message>
        <message>
            <source>%1 refused to store %2 (&quot;%3&quot;): check that the remote folder in the publication settings is right and that your login may write in it.</source>
            <translation>%1 refused to store %2 (&quot;%3&quot;): check that the remote folder in the publication settings is right and that your login may write in it.</translation>
        </message>
        <message>
            <source>%1 refused to create the folder %2 (&quot;%3&quot;): check the remote folder in the publication settings and that your login may write in it.</source>
            <translation>%1 refused to create the folder %2 (&quot;%3&quot;): check the remote folder in the publication settings and that your login may write in it.</translation>
        </message>
        <message>
            <source>The web space on %1 is full: it refused to store %2 (&quot;%3&quot;). Remove files you no longer need from it, or ask your provider for more room, then %4.</source>
            <translation>The web space on %1 is full: it refused to store %2 (&quot;%3&quot;). Remove files you no longer need from it, or ask your provider for more room, then %4.</translation>
        </message>
        <message>
            <source>%1 refused the data connection for %2 (&quot;%3&quot;): %4, and if the refusal comes back, switch the passive mode in the publication settings or ask your provider.</source>
            <translation>%1 refused the data connection for %2 (&quot;%3&quot;): %4, and if the refusal comes back, switch the passive mode in the publication settings or ask your provider.</translation>
        </message>
        <message>
            <source>no method it named</source>
            <translation>no method it named</translation>
        </message>
        <message>
            <source>nothing</source>
            <translation>nothing</translation>
        </message>
        <message>
            <source>Login refused for user %1 on host %2, which offered %3 (tried: %4): check the login and the password in the publication settings, or add one of your SSH public keys to the keys the server accepts for the login.</source>
            <translation>Login refused for user %1 on host %2, which offered %3 (tried: %4): check the login and the password in the publication settings, or add one of your SSH public keys to the keys the server accepts for the login.</translation>
        </message>
        <message>
            <source>%1 answers on port %2 in TLS, as an FTPS server with implicit TLS does, and does not greet as an FTP server: choose &quot;FTPS Implicit (TLS)&quot; as the protocol in the publication settings, or the port of its FTP server (most often 21).</source>
            <translation>%1 answers on port %2 in TLS, as an FTPS server with implicit TLS does, and does not greet as an FTP server: choose &quot;FTPS Implicit (TLS)&quot; as the protocol in the publication settings, or the port of its FTP server (most often 21).</translation>
        </message>
        <message>
            <source>The web space on %1 removed %2 once it was sent whole, as a server does with a file that passes the account&apos;s quota: the quota may be full. Remove files you no longer need from it, or ask your provider for more room, then %3.</source>
            <translation>The web space on %1 removed %2 once it was sent whole, as a server does with a file that passes the account&apos;s quota: the quota may be full. Remove files you no longer need from it, or ask your provider for more room, then %3.</translation>
        </message>
        <message>
            <source>The web space on %1 removed %2 once it was sent whole, as a server does with a file that passes the account&apos;s quota, though its disk has %3 KB left free: the quota may be full. Remove files you no longer need from it, or ask your provider for more room, then %4.</source>
            <translation>The web space on %1 removed %2 once it was sent whole, as a server does with a file that passes the account&apos;s quota, though its disk has %3 KB left free: the quota may be full. Remove files you no longer need from it, or ask your provider for more room, then %4.</translation>
        </message>
        <message>
            <source>The web space on %1 is full: %2 could not be stored whole, with %3 KB left free. Remove files you no longer need from it, or ask your provider for more room, then %4.</source>
            <translation>The web space on %1 is full: %2 could not be stored whole, with %3 KB left free. Remove files you no longer need from it, or ask your provider for more room, then %4.</translation>
        </message>
        <message>
            <source>This computer signs with RSA keys in SHA-1 only, which current servers refuse: use an Ed25519 or ECDSA key instead.</source>
            <translation>This computer signs with RSA keys in SHA-1 only, which current servers refuse: use an Ed25519 or ECDSA key instead.</translation>
        </message>
        <message>
            <source>%1 could not open the data connection for %2 to this computer (active mode): tick &quot;Passive mode&quot; in the publication settings, then %3.</source>
            <translation>%1 could not open the data connection for %2 to this computer (active mode): tick &quot;Passive mode&quot; in the publication settings, then %3.</translation>
        </message>
        <message>
            <source>%1 does not answer on port %2: check the host name and the port in the publication settings, and that the server is running.</source>
            <translation>%1 does not answer on port %2: check the host name and the port in the publication settings, and that the server is running.</translation>
        </message>
        <message>
            <source>%1 refused to open a session because of its own setup (&quot;%2&quot;): the administrator of %1 must correct the server&apos;s configuration.</source>
            <translation>%1 refused to open a session because of its own setup (&quot;%2&quot;): the administrator of %1 must correct the server&apos;s configuration.</translation>
        </message>
        <message>
            <source>%1 holds as many sessions as it takes (&quot;%2&quot;): close the other programs connected to it with this login, or publish again in a few minutes.</source>
            <translation>%1 holds as many sessions as it takes (&quot;%2&quot;): close the other programs connected to it with this login, or publish again in a few minutes.</translation>
        </message>
        <message>
            <source>%1 turned the session away (&quot;%2&quot;): publish again in a while, and ask the server&apos;s administrator if it goes on.</source>
            <translation>%1 turned the session away (&quot;%2&quot;): publish again in a while, and ask the server&apos;s administrator if it goes on.</translation>
        </message>
        <message>
            <source>%1 let user %2 in, then ended the session before anything could be sent: it may take only so many sessions of an account at once. Close the other programs connected to it with this login, or publish again in a few minutes.</source>
            <translation>%1 let user %2 in, then ended the session before anything could be sent: it may take only so many sessions of an account at once. Close the other programs connected to it with this login, or publish again in a few minutes.</translation>
        </message>
        <message>
            <source>%1 takes logins over an encrypted connection (TLS) only (&quot;%2&quot;): choose &quot;FTPS Explicit (TLS)&quot; as the protocol in the publication settings.</source>
            <translation>%1 takes logins over an encrypted connection (TLS) only (&quot;%2&quot;): choose &quot;FTPS Explicit (TLS)&quot; as the protocol in the publication settings.</translation>
        </message>
        <message>
            <source>Login refused for user %1 on host %2 (&quot;%3&quot;): check the login and the password in the publication settings.</source>
            <translation>Login refused for user %1 on host %2 (&quot;%3&quot;): check the login and the password in the publication settings.</translation>
        </message>
        <message>
            <source>The web space on %1 is full: %2 needs %3 KB, and the account&apos;s quota leaves %4 KB. Remove files you no longer need from it, or ask your provider for more room, then %5.</source>
            <translation>The web space on %1 is full: %2 needs %3 KB, and the account&apos;s quota leaves %4 KB. Remove files you no longer need from it, or ask your provider for more room, then %5.</translation>
        </message>
        <message>
            <source>%1 answers on port %2 as an FTP server without TLS (&quot;%3&quot;), not as an FTPS server with implicit TLS: choose &quot;FTPS Explicit (TLS)&quot; as the protocol in the publication settings, or the port of its FTPS server with implicit TLS (most often 990).</source>
            <translation>%1 answers on port %2 as an FTP server without TLS (&quot;%3&quot;), not as an FTPS server with implicit TLS: choose &quot;FTPS Explicit (TLS)&quot; as the protocol in the publication settings, or the port of its FTPS server with implicit TLS (most often 990).</translation>
        </message>
        <message>
            <source>%1 answers on port %2 as an SSH server (&quot;%3&quot;), not as an FTPS server with implicit TLS: choose &quot;SFTP&quot; as the protocol in the publication settings, or the port of its FTPS server with implicit TLS (most often 990).</source>
            <translation>%1 answers on port %2 as an SSH server (&quot;%3&quot;), not as an FTPS server with implicit TLS: choose &quot;SFTP&quot; as the protocol in the publication settings, or the port of its FTPS server with implicit TLS (most often 990).</translation>
        </message>
        <message>
            <source>%1 answers on port %2 as an SSH server (&quot;%3&quot;), not as an FTPS server: choose &quot;SFTP&quot; as the protocol in the publication settings, or the port of its FTPS server (most often 21).</source>
            <translation>%1 answers on port %2 as an SSH server (&quot;%3&quot;), not as an FTPS server: choose &quot;SFTP&quot; as the protocol in the publication settings, or the port of its FTPS server (most often 21).</translation>
        </message>
        <message>
            <source>%1 answers on port %2 as a web server (&quot;%3&quot;), not as an FTPS server with implicit TLS: choose the port of its FTPS server with implicit TLS (most often 990) in the publication settings.</source>
            <translation>%1 answers on port %2 as a web server (&quot;%3&quot;), not as an FTPS server with implicit TLS: choose the port of its FTPS server with implicit TLS (most often 990) in the publication settings.</translation>
        </message>
        <message>
            <source>%1 answers on port %2 as a web server (&quot;%3&quot;), not as an FTPS server: choose the port of its FTPS server (most often 21) in the publication settings.</source>
            <translation>%1 answers on port %2 as a web server (&quot;%3&quot;), not as an FTPS server: choose the port of its FTPS server (most often 21) in the publication settings.</translation>
        </message>
    </context>
    <context>
        <name>SshLoginSetup</name>
        <message>
            <source>the SSH agent</source>
            <translation>the SSH agent</translation>
        </message>
        <message>
            <source>the key %1</source>
            <translation>the key %1</translation>
        </message>
        <message>
            <source>the password</source>
            <translation>the password</translation>
        </message>
        <message>
            <source>no such file</source>
            <translation>no such file</translation>
        </message>
        <message>
            <source>The key file %1 of the publication settings cannot be read (%2): it was not tried.</source>
            <translation>The key file %1 of the publication settings cannot be read (%2): it was not tried.</translation>
        </message>
        <message>
            <source>The key file %1 of the publication settings is larger than %2 bytes, which no SSH private key is: it was not tried.</source>
            <translation>The key file %1 of the publication settings is larger than %2 bytes, which no SSH private key is: it was not tried.</translation>
        </message>
        <message>
            <source>The key file %1 of the publication settings is protected by a passphrase, which this program does not ask for: add the key to your SSH agent (ssh-add %1) to log in with it.</source>
            <translation>The key file %1 of the publication settings is protected by a passphrase, which this program does not ask for: add the key to your SSH agent (ssh-add %1) to log in with it.</translation>
        </message>
    </context>
    <context>
        <name>CertificateTrust</name>
        <message>
            <source>Cannot read %1: %2</source>
            <translation>Cannot read %1: %2</translation>
        </message>
        <message>
            <source>%1 is larger than %2 bytes: it is not read.</source>
            <translation>%1 is larger than %2 bytes: it is not read.</translation>
        </message>
        <message>
            <source>No certificate of %1 can be accepted here.</source>
            <translation>No certificate of %1 can be accepted here.</translation>
        </message>
        <message>
            <source>%1 cannot be made readable by its owner alone: the certificate is not recorded.</source>
            <translation>%1 cannot be made readable by its owner alone: the certificate is not recorded.</translation>
        </message>
    </context>
    <context>
        <name>KnownHosts</name>
        <message>
            <source>No host key of %1 can be accepted here.</source>
            <translation>No host key of %1 can be accepted here.</translation>
        </message>
    </context>
    <context>
        <name>ServerTrust</name>
        <message>
            <source>The SSH server %1 is not known yet: its host key has the fingerprint %2. Accept it only if your provider gives this very fingerprint for your server; otherwise do not publish: another machine may be answering in its place.</source>
            <translation>The SSH server %1 is not known yet: its host key has the fingerprint %2. Accept it only if your provider gives this very fingerprint for your server; otherwise do not publish: another machine may be answering in its place.</translation>
        </message>
        <message>
            <source>The certificate of %1 has changed: it was accepted with the fingerprint %2, the server now shows %3. Accept the new one only if your provider gives this very fingerprint for your server; otherwise do not publish: another machine may be answering in its place.</source>
            <translation>The certificate of %1 has changed: it was accepted with the fingerprint %2, the server now shows %3. Accept the new one only if your provider gives this very fingerprint for your server; otherwise do not publish: another machine may be answering in its place.</translation>
        </message>
        <message>
            <source>The certificate of %1 is larger than the %2 KB a certificate may take here (a server&apos;s is a few KB): ask your provider for a certificate of the usual size; until then do not publish.</source>
            <translation>The certificate of %1 is larger than the %2 KB a certificate may take here (a server&apos;s is a few KB): ask your provider for a certificate of the usual size; until then do not publish.</translation>
        </message>
        <message>
            <source>The certificate of %1 is made out to %2, not to %1. Type the host name the certificate names in the publication settings, or ask your provider which one to use; otherwise do not publish: another machine may be answering in its place. Its SHA-256 fingerprint is %3.</source>
            <translation>The certificate of %1 is made out to %2, not to %1. Type the host name the certificate names in the publication settings, or ask your provider which one to use; otherwise do not publish: another machine may be answering in its place. Its SHA-256 fingerprint is %3.</translation>
        </message>
        <message>
            <source>The certificate of %1 is not trusted (%2). Its SHA-256 fingerprint is %3. Trust it for this web space only if your provider gives this very fingerprint for your server; otherwise do not publish: another machine may be answering in its place.</source>
            <translation>The certificate of %1 is not trusted (%2). Its SHA-256 fingerprint is %3. Trust it for this web space only if your provider gives this very fingerprint for your server; otherwise do not publish: another machine may be answering in its place.</translation>
        </message>
        <message>
            <source>The certificate of %1 is not trusted (%2): ask your provider for a certificate this computer trusts; until then do not publish: another machine may be answering in its place.</source>
            <translation>The certificate of %1 is not trusted (%2): ask your provider for a certificate this computer trusts; until then do not publish: another machine may be answering in its place.</translation>
        </message>
        <message>
            <source>The host key of %1 changed: the server now shows the key %2. Do not publish unless your provider confirms that the server&apos;s key changed: another machine may be answering in its place.</source>
            <translation>The host key of %1 changed: the server now shows the key %2. Do not publish unless your provider confirms that the server&apos;s key changed: another machine may be answering in its place.</translation>
        </message>
        <message>
            <source>The host key of %1 has changed: it was accepted with the fingerprint %2, the server now shows %3. Accept the new key only if your provider gives this very fingerprint for your server; otherwise do not publish: another machine may be answering in its place.</source>
            <translation>The host key of %1 has changed: it was accepted with the fingerprint %2, the server now shows %3. Accept the new key only if your provider gives this very fingerprint for your server; otherwise do not publish: another machine may be answering in its place.</translation>
        </message>
        <message>
            <source>another name</source>
            <translation>another name</translation>
        </message>
    </context>
    <context>
        <name>ServerTrustRecords</name>
        <message>
            <source>%1 could not be removed (%2).</source>
            <translation>%1 could not be removed (%2).</translation>
        </message>
        <message>
            <source>%1 is a folder, not a record: remove it yourself.</source>
            <translation>%1 is a folder, not a record: remove it yourself.</translation>
        </message>
    </context>
    <context>
        <name>TrustRecordFile</name>
        <message>
            <source>%1 cannot be made readable by its owner alone: nothing is recorded in it.</source>
            <translation>%1 cannot be made readable by its owner alone: nothing is recorded in it.</translation>
        </message>
        <message>
            <source>%1 is not read as a record of the servers you trust: %2. Remove it; the program then asks again about each server.</source>
            <translation>%1 is not read as a record of the servers you trust: %2. Remove it; the program then asks again about each server.</translation>
        </message>
        <message>
            <source>it belongs to another user</source>
            <translation>it belongs to another user</translation>
        </message>
        <message>
            <source>it is a folder</source>
            <translation>it is a folder</translation>
        </message>
        <message>
            <source>it is a link to another file</source>
            <translation>it is a link to another file</translation>
        </message>
        <message>
            <source>it is a pipe</source>
            <translation>it is a pipe</translation>
        </message>
        <message>
            <source>it is larger than %1 bytes</source>
            <translation>it is larger than %1 bytes</translation>
        </message>
        <message>
            <source>it is not a regular file</source>
            <translation>it is not a regular file</translation>
        </message>
        <message>
            <source>it was replaced while it was read</source>
            <translation>it was replaced while it was read</translation>
        </message>
        <message>
            <source>other users may change it (its mode is %1)</source>
            <translation>other users may change it (its mode is %1)</translation>
        </message>
    </context>
</TS>
