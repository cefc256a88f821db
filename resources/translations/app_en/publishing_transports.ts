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
            <source>Abort by user</source>
            <translation>Abort by user</translation>
        </message>
        <message>
            <source>An error occur while copying file: %1</source>
            <translation>An error occur while copying file: %1</translation>
        </message>
        <message>
            <source>An error occur while writing datas for %1</source>
            <translation>An error occur while writing datas for %1</translation>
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
            <source>Can't create target folder for file: %1</source>
            <translation>Can't create target folder for file: %1</translation>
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
    </context>
    <context>
        <name>VFSCurl</name>
        <message>
            <source>The host key of %1 changed: the server now shows the key %2. If the server was reinstalled, remove the line of %1 from %3 and publish again; otherwise do not publish: another machine may be answering in its place.</source>
            <translation>The host key of %1 changed: the server now shows the key %2. If the server was reinstalled, remove the line of %1 from %3 and publish again; otherwise do not publish: another machine may be answering in its place.</translation>
        </message>
        <message>
            <source>Login refused for user %1 on host %2: check the login and the password in the publication settings.</source>
            <translation>Login refused for user %1 on host %2: check the login and the password in the publication settings.</translation>
        </message>
        <message>
            <source>The connection to %1 was lost while sending %2 (%3): publish again once the server answers.</source>
            <translation>The connection to %1 was lost while sending %2 (%3): publish again once the server answers.</translation>
        </message>
        <message>
            <source>Cannot connect to %1 (%2): check the host name and the port in the publication settings.</source>
            <translation>Cannot connect to %1 (%2): check the host name and the port in the publication settings.</translation>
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
    </context>
</TS>
