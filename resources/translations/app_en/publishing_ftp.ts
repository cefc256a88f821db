<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>FtpClient</name>
        <message>
            <source>Aborted</source>
            <translation>Aborted</translation>
        </message>
        <message>
            <source>Cannot read the data to upload: %1</source>
            <translation>Cannot read the data to upload: %1</translation>
        </message>
        <message>
            <source>Cannot store the downloaded data: %1</source>
            <translation>Cannot store the downloaded data: %1</translation>
        </message>
        <message>
            <source>Cannot wait for a data connection: %1</source>
            <translation>Cannot wait for a data connection: %1</translation>
        </message>
        <message>
            <source>Changing folder failed</source>
            <translation>Changing folder failed</translation>
        </message>
        <message>
            <source>Connecting to host failed</source>
            <translation>Connecting to host failed</translation>
        </message>
        <message>
            <source>Connecting to host failed: %1</source>
            <translation>Connecting to host failed: %1</translation>
        </message>
        <message>
            <source>Connection closed by the server</source>
            <translation>Connection closed by the server</translation>
        </message>
        <message>
            <source>Connection refused to host %1</source>
            <translation>Connection refused to host %1</translation>
        </message>
        <message>
            <source>Creating folder failed</source>
            <translation>Creating folder failed</translation>
        </message>
        <message>
            <source>Downloading file failed</source>
            <translation>Downloading file failed</translation>
        </message>
        <message>
            <source>Host %1 not found</source>
            <translation>Host %1 not found</translation>
        </message>
        <message>
            <source>Listing folder failed</source>
            <translation>Listing folder failed</translation>
        </message>
        <message>
            <source>Login failed</source>
            <translation>Login failed</translation>
        </message>
        <message>
            <source>No data connection offered</source>
            <translation>No data connection offered</translation>
        </message>
        <message>
            <source>Not connected</source>
            <translation>Not connected</translation>
        </message>
        <message>
            <source>Removing file failed</source>
            <translation>Removing file failed</translation>
        </message>
        <message>
            <source>Removing folder failed</source>
            <translation>Removing folder failed</translation>
        </message>
        <message>
            <source>Renaming failed</source>
            <translation>Renaming failed</translation>
        </message>
        <message>
            <source>The data connection failed: %1</source>
            <translation>The data connection failed: %1</translation>
        </message>
        <message>
            <source>The name "%1" holds a line break or a null character and cannot be sent</source>
            <translation>The name "%1" holds a line break or a null character and cannot be sent</translation>
        </message>
        <message>
            <source>Uploading file failed</source>
            <translation>Uploading file failed</translation>
        </message>
        <message>
            <source>Uploading file failed: the server ended the transfer early</source>
            <translation>Uploading file failed: the server ended the transfer early</translation>
        </message>
    </context>
    <context>
        <name>FtpCommander</name>
        <message>
            <source>Login or Password incorrect.</source>
            <translation>Login or Password incorrect.</translation>
        </message>
        <message>
            <source>Operation aborted by user</source>
            <translation>Operation aborted by user</translation>
        </message>
        <message>
            <source>Operation timeout</source>
            <translation>Operation timeout</translation>
        </message>
        <message>
            <source>Setting the mode failed: %1</source>
            <translation>Setting the mode failed: %1</translation>
        </message>
    </context>
    <context>
        <name>VFSFTP</name>
        <message>
            <source>%1 could not write %2 (&quot;%3&quot;): its web space may be full. Remove files you no longer need from it, or ask your provider, then %4.</source>
            <translation>%1 could not write %2 (&quot;%3&quot;): its web space may be full. Remove files you no longer need from it, or ask your provider, then %4.</translation>
        </message>
        <message>
            <source>An error occurred while checking resource exists: %1.
%2</source>
            <translation>An error occurred while checking resource exists: %1.
%2</translation>
        </message>
        <message>
            <source>An error occurred while getting data file %1.
</source>
            <translation>An error occurred while getting data file %1.
</translation>
        </message>
        <message>
            <source>An error occurred while listing: %1.
%2</source>
            <translation>An error occurred while listing: %1.
%2</translation>
        </message>
        <message>
            <source>An error occurred while putting data to %1.
%2</source>
            <translation>An error occurred while putting data to %1.
%2</translation>
        </message>
        <message>
            <source>An error occurred while removing resource %1.
%2</source>
            <translation>An error occurred while removing resource %1.
%2</translation>
        </message>
        <message>
            <source>Resource is empty</source>
            <translation>Resource is empty</translation>
        </message>
        <message>
            <source>The path holds a line break or a null character and cannot be sent to the server</source>
            <translation>The path holds a line break or a null character and cannot be sent to the server</translation>
        </message>
        <message>
            <source>Sending %1 failed: %2</source>
            <translation>Sending %1 failed: %2</translation>
        </message>
        <message>
            <source>The mode of %1 could not be set (%2).</source>
            <translation>The mode of %1 could not be set (%2).</translation>
        </message>
    </context>
</TS>
