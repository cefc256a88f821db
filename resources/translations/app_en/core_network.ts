<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BoundedNetworkReply</name>
    <message>
        <source>The answer of %1 announces %2, more than the %3 it may have: it was not read.</source>
        <translation>The answer of %1 announces %2, more than the %3 it may have: it was not read.</translation>
    </message>
    <message>
        <source>The answer of %1 goes past %2: it was not read further.</source>
        <translation>The answer of %1 goes past %2: it was not read further.</translation>
    </message>
    <message>
        <source>The answer of %1 goes past the %2 it announced: it was not read further.</source>
        <translation>The answer of %1 goes past the %2 it announced: it was not read further.</translation>
    </message>
    <message>
        <source>The answer of %1 did not end its head within %2 seconds: it was not read further.</source>
        <translation>The answer of %1 did not end its head within %2 seconds: it was not read further.</translation>
    </message>
</context>
<context>
    <name>AsyncUrlDownload</name>
    <message>
        <source>%1 is larger than %2: it was not read.</source>
        <translation>%1 is larger than %2: it was not read.</translation>
    </message>
</context>
<context>
    <name>CurlHttpReply</name>
    <message>
        <source>Operation canceled</source>
        <translation>Operation canceled</translation>
    </message>
    <message>
        <source>The answer of %1 brings a head longer than %2: it was not read further.</source>
        <translation>The answer of %1 brings a head longer than %2: it was not read further.</translation>
    </message>
    <message>
        <source>The answer of %1 brings a head of more than %2 lines: it was not read further.</source>
        <translation>The answer of %1 brings a head of more than %2 lines: it was not read further.</translation>
    </message>
    <message>
        <source>The data for %1 is larger than %2: it was not sent.</source>
        <translation>The data for %1 is larger than %2: it was not sent.</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Too many redirects</translation>
    </message>
    <message>
        <source>Unsupported redirect to %1</source>
        <translation>Unsupported redirect to %1</translation>
    </message>
    <message>
        <source>The answer of %1 took longer than %2 seconds: it was not read further.</source>
        <translation>The answer of %1 took longer than %2 seconds: it was not read further.</translation>
    </message>
    <message>
        <source>The answer of %1 brings a status line that cannot be read: it was not read further.</source>
        <translation>The answer of %1 brings a status line that cannot be read: it was not read further.</translation>
    </message>
    <message>
        <source>The answer of %1 brings a head without an end.</source>
        <translation>The answer of %1 brings a head without an end.</translation>
    </message>
    <message>
        <source>Insecure redirect</source>
        <translation>Insecure redirect</translation>
    </message>
    <message>
        <source>Error transferring %1 - server replied: %2</source>
        <translation>Error transferring %1 - server replied: %2</translation>
    </message>
    <message>
        <source>The answer of %1 brings a head line longer than %2: it was not read further.</source>
        <translation>The answer of %1 brings a head line longer than %2: it was not read further.</translation>
    </message>
    <message>
        <source>SSL handshake failed: %1</source>
        <translation>SSL handshake failed: %1</translation>
    </message>
    <message>
        <source>Host %1 not found</source>
        <translation>Host %1 not found</translation>
    </message>
    <message>
        <source>Proxy not found: %1</source>
        <translation>Proxy not found: %1</translation>
    </message>
    <message>
        <source>Connection refused: %1</source>
        <translation>Connection refused: %1</translation>
    </message>
    <message>
        <source>Socket operation timed out: %1</source>
        <translation>Socket operation timed out: %1</translation>
    </message>
    <message>
        <source>Connection closed: %1</source>
        <translation>Connection closed: %1</translation>
    </message>
    <message>
        <source>The answer of %1 is not HTTP: %2</source>
        <translation>The answer of %1 is not HTTP: %2</translation>
    </message>
</context>
</TS>
