<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>Publisher</name>
        <message>
            <source>The site's folder %1 leads out of the web space's folder: choose another in the web space's settings, then publish again.</source>
            <translation>The site's folder %1 leads out of the web space's folder: choose another in the web space's settings, then publish again.</translation>
        </message>
        <message>
            <source>The publication folder %1 is the program's own folder or its data folder, which holds your sites, or lies inside one: choose another in the web space's settings, then publish again.</source>
            <translation>The publication folder %1 is the program's own folder or its data folder, which holds your sites, or lies inside one: choose another in the web space's settings, then publish again.</translation>
        </message>
        <message>
            <source>Error when publishing</source>
            <translation>Error when publishing</translation>
        </message>
        <message>
            <source>Error copying file %1</source>
            <translation>Error copying file %1</translation>
        </message>
        <message>
            <source>Error removing file %1</source>
            <translation>Error removing file %1</translation>
        </message>
        <message>
            <source>Can't write the synchronisation file %1</source>
            <translation>Can't write the synchronisation file %1</translation>
        </message>
        <message>
            <source>Nothing was sent: the protocol of this web space cannot send the names of %1, which hold a tab, a line break or another control character. Rename them, then publish again.</source>
            <translation>Nothing was sent: the protocol of this web space cannot send the names of %1, which hold a tab, a line break or another control character. Rename them, then publish again.</translation>
        </message>
        <message>
            <source>Files missing, not sent: %1</source>
            <translation>Files missing, not sent: %1</translation>
        </message>
        <message>
            <source>This web space has no way of publishing: check its settings</source>
            <translation>This web space has no way of publishing: check its settings</translation>
        </message>
        <message numerus="yes">
            <source>This version of Quillora writes %n file(s) of your pages otherwise than the version that published them: they are sent again, though you did not change them.</source>
            <translation>
                <numerusform>This version of Quillora writes %n file of your pages otherwise than the version that published them: they are sent again, though you did not change them.</numerusform>
                <numerusform>This version of Quillora writes %n files of your pages otherwise than the version that published them: they are sent again, though you did not change them.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The server no longer holds %n file(s) this site published, which its listing does not show (removed there, or left out by a copy or a synchronisation tool): they are sent again: %1</source>
            <translation>
                <numerusform>The server no longer holds %n file this site published, which its listing does not show (removed there, or left out by a copy or a synchronisation tool): it is sent again: %1</numerusform>
                <numerusform>The server no longer holds %n files this site published, which its listing does not show (removed there, or left out by a copy or a synchronisation tool): they are sent again: %1</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>UnsentFilesNotice</name>
        <message>
            <source>%1 %2 was sent again on new connections, in vain.</source>
            <translation>%1 %2 was sent again on new connections, in vain.</translation>
        </message>
        <message numerus="yes">
            <source>%1 %2 was sent again on %n new connection(s), in vain.</source>
            <translation>
                <numerusform>%1 %2 was sent again on a new connection, in vain.</numerusform>
                <numerusform>%1 %2 was sent again on %n new connections, in vain.</numerusform>
            </translation>
        </message>
        <message>
            <source>The next file lost was not sent again: the run stopped there.</source>
            <translation>The next file lost was not sent again: the run stopped there.</translation>
        </message>
        <message>
            <source>Not sent: %1.</source>
            <translation>Not sent: %1.</translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) that may need them, the pages among them, wait for the next publication: the server's pages stay as they are until then.</source>
            <translation>
                <numerusform>%n file that may need them, a page perhaps, waits for the next publication: the server's pages stay as they are until then.</numerusform>
                <numerusform>%n files that may need them, the pages among them, wait for the next publication: the server's pages stay as they are until then.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 This happened at the run's end, once every file was sent: the modes of what is published, what runs cut short left beside it and the files the server no longer holds were not all looked at, nor the folders the run emptied removed. The next publication does it.</source>
            <translation>%1 This happened at the run's end, once every file was sent: the modes of what is published, what runs cut short left beside it and the files the server no longer holds were not all looked at, nor the folders the run emptied removed. The next publication does it.</translation>
        </message>
    </context>
    <context>
        <name>UnlistedFilesNotice</name>
        <message numerus="yes">
            <source>The server accepted %n file(s) this run sent, but its listings do not show them: %1. A server that hides files from its listings, or that put them elsewhere, cannot be checked: the publication cannot tell whether the site is whole there. Ask your host why its listings leave them out, then publish again.</source>
            <translation>
                <numerusform>The server accepted %n file this run sent, but its listings do not show it: %1. A server that hides files from its listings, or that put them elsewhere, cannot be checked: the publication cannot tell whether the site is whole there. Ask your host why its listings leave it out, then publish again.</numerusform>
                <numerusform>The server accepted %n files this run sent, but its listings do not show them: %1. A server that hides files from its listings, or that put them elsewhere, cannot be checked: the publication cannot tell whether the site is whole there. Ask your host why its listings leave them out, then publish again.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>LostConnectionRetry</name>
        <message>
            <source>%1 is sent once more, on a new connection.</source>
            <translation>%1 is sent once more, on a new connection.</translation>
        </message>
    </context>
    <context>
        <name>UnreadableSiteNotice</name>
        <message numerus="yes">
            <source>The server keeps %n file(s) or folder(s) of the site to your account alone and refuses to change their modes: %1. The server answered: %2</source>
            <translation>
                <numerusform>The server keeps %n file or folder of the site to your account alone and refuses to change its mode: %1. The server answered: %2</numerusform>
                <numerusform>The server keeps %n files or folders of the site to your account alone and refuses to change their modes: %1. The server answered: %2</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>On the server, %n folder(s) of the site are links to folders that only your account may open: %1.</source>
            <translation>
                <numerusform>On the server, %n folder of the site is a link to a folder that only your account may open: %1.</numerusform>
                <numerusform>On the server, %n folders of the site are links to folders that only your account may open: %1.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>On the server, %n folder(s) of the site are links to folders that only your account and the folders' group may open: %1. A web server in that group reads them.</source>
            <translation>
                <numerusform>On the server, %n folder of the site is a link to a folder that only your account and the folder's group may open: %1. A web server in that group reads it.</numerusform>
                <numerusform>On the server, %n folders of the site are links to folders that only your account and the folders' group may open: %1. A web server in that group reads them.</numerusform>
            </translation>
        </message>
        <message>
            <source>A web server that runs as your account (a PHP-FPM pool of your user, suexec, mpm-itk) reads them; one that runs as another user may not, and then refuses those pages. Quillora cannot know how your host runs its web server: open the site in a browser.</source>
            <translation>A web server that runs as your account (a PHP-FPM pool of your user, suexec, mpm-itk) reads them; one that runs as another user may not, and then refuses those pages. Quillora cannot know how your host runs its web server: open the site in a browser.</translation>
        </message>
        <message>
            <source>If its pages are refused, ask your host to let your account change the modes of its files, or to give your new files and folders modes that everyone can read (a umask of 022), then publish again.</source>
            <translation>If its pages are refused, ask your host to let your account change the modes of its files, or to give your new files and folders modes that everyone can read (a umask of 022), then publish again.</translation>
        </message>
        <message>
            <source>If the pages in the linked folders are refused, give the folders they lead to modes that everyone can read (755), or replace the links by folders, then publish again.</source>
            <translation>If the pages in the linked folders are refused, give the folders they lead to modes that everyone can read (755), or replace the links by folders, then publish again.</translation>
        </message>
        <message numerus="yes">
            <source>and %n more</source>
            <translation>
                <numerusform>and %n more</numerusform>
                <numerusform>and %n more</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>PrivateFolderNotice</name>
        <message>
            <source>The site's folder on the server holds a file or a link named as a private folder of its scripts (&quot;zu_private_&quot; and 32 digits and letters from a to f, in either case): they never use it. Remove it.</source>
            <translation>The site's folder on the server holds a file or a link named as a private folder of its scripts (&quot;zu_private_&quot; and 32 digits and letters from a to f, in either case): they never use it. Remove it.</translation>
        </message>
        <message>
            <source>Every account of the server may write in the private folder &quot;%1&quot; of the site's scripts, and it has no sticky bit: another account could rename or replace what they keep there, so they never use it. Give it one of the modes below.</source>
            <translation>Every account of the server may write in the private folder &quot;%1&quot; of the site's scripts, and it has no sticky bit: another account could rename or replace what they keep there, so they never use it. Give it one of the modes below.</translation>
        </message>
        <message>
            <source>The server shows the private folder &quot;%1&quot; of the site's scripts with mode %2: it did not keep the sticky bit of mode 1733 (or 1777), as some FTP servers (Debian's vsftpd among them) do not, so every account of the server may rename or replace what the scripts would keep there, and they never use it.</source>
            <translation>The server shows the private folder &quot;%1&quot; of the site's scripts with mode %2: it did not keep the sticky bit of mode 1733 (or 1777), as some FTP servers (Debian's vsftpd among them) do not, so every account of the server may rename or replace what the scripts would keep there, and they never use it.</translation>
        </message>
        <message>
            <source>The server did not keep the mode asked for the private folder &quot;%1&quot; of the site's scripts: it shows %2, without the sticky bit of 1733. Over FTP this server gives no way of making a folder they may use. What works instead: give the folder mode 1733 over SFTP or with your host's file manager, or ask your host for a folder that the web server's user made. The log of this publication tells more.</source>
            <translation>The server did not keep the mode asked for the private folder &quot;%1&quot; of the site's scripts: it shows %2, without the sticky bit of 1733. Over FTP this server gives no way of making a folder they may use. What works instead: give the folder mode 1733 over SFTP or with your host's file manager, or ask your host for a folder that the web server's user made. The log of this publication tells more.</translation>
        </message>
        <message>
            <source>Where the web server runs as another user than your account and may not write there, they keep password tries, logins, order marks and the limits of forms, blogs and orders in the server's temporary folder instead, which the server may clear when it restarts; a blog without a MySQL server then keeps no comment and tells its visitors that comments are closed.</source>
            <translation>Where the web server runs as another user than your account and may not write there, they keep password tries, logins, order marks and the limits of forms, blogs and orders in the server's temporary folder instead, which the server may clear when it restarts; a blog without a MySQL server then keeps no comment and tells its visitors that comments are closed.</translation>
        </message>
        <message>
            <source>Where they cannot use that folder either, or where another account of the server took its names first (one that may read the site's files can work them out), the protected pages refuse every login and say why, and forms, blogs and orders refuse every post, saying that the site cannot take them at the moment.</source>
            <translation>Where they cannot use that folder either, or where another account of the server took its names first (one that may read the site's files can work them out), the protected pages refuse every login and say why, and forms, blogs and orders refuse every post, saying that the site cannot take them at the moment.</translation>
        </message>
        <message>
            <source>Over FTP, this server gives no way of making a private folder the scripts may use: it drops the sticky bit, and FTP cannot give a folder the web server's group. What works instead: give the folder mode 1733 over SFTP (chmod 1733 in an SFTP client) or with your host's file manager, or ask your host for such a folder that the web server's user made (its own, mode 0700) or that has the web server's group (mode 0730).</source>
            <translation>Over FTP, this server gives no way of making a private folder the scripts may use: it drops the sticky bit, and FTP cannot give a folder the web server's group. What works instead: give the folder mode 1733 over SFTP (chmod 1733 in an SFTP client) or with your host's file manager, or ask your host for such a folder that the web server's user made (its own, mode 0700) or that has the web server's group (mode 0730).</translation>
        </message>
        <message>
            <source>To keep everything in the site's folder, safe from the other accounts, let the web server's user write in it (your host tells you how), or make such a folder in it that the web server's user may write in and no other account may change: mode 0730 with the web server's group where your host gives the web server a group of its own, else mode 1733, whose sticky bit keeps each account from renaming or replacing what another made there.</source>
            <translation>To keep everything in the site's folder, safe from the other accounts, let the web server's user write in it (your host tells you how), or make such a folder in it that the web server's user may write in and no other account may change: mode 0730 with the web server's group where your host gives the web server a group of its own, else mode 1733, whose sticky bit keeps each account from renaming or replacing what another made there.</translation>
        </message>
        <message>
            <source>The private folder &quot;%1&quot; of the site's scripts has mode %2 on the server, and your account owns it: only a web server that runs as your account may write in it, and the scripts have written nothing in it yet. Where the web server runs as another user, they keep password tries, logins and the limits of forms, blogs and orders in the server's temporary folder instead, and a blog without a MySQL server tells its visitors that comments are closed.</source>
            <translation>The private folder &quot;%1&quot; of the site's scripts has mode %2 on the server, and your account owns it: only a web server that runs as your account may write in it, and the scripts have written nothing in it yet. Where the web server runs as another user, they keep password tries, logins and the limits of forms, blogs and orders in the server's temporary folder instead, and a blog without a MySQL server tells its visitors that comments are closed.</translation>
        </message>
        <message>
            <source>Its group, %1, is your account's own, which the web server is not in: mode %2 serves a web server of another user only with that server's group.</source>
            <translation>Its group, %1, is your account's own, which the web server is not in: mode %2 serves a web server of another user only with that server's group.</translation>
        </message>
        <message>
            <source>The site's folder on the server holds no private folder of its scripts yet that they may use (named &quot;zu_private_&quot; and 32 digits and letters from a to f, in either case, such as &quot;%1&quot;). They make it on the first visit where the web server may write in the site's folder: then nothing is to be done.</source>
            <translation>The site's folder on the server holds no private folder of its scripts yet that they may use (named &quot;zu_private_&quot; and 32 digits and letters from a to f, in either case, such as &quot;%1&quot;). They make it on the first visit where the web server may write in the site's folder: then nothing is to be done.</translation>
        </message>
        <message>
            <source>Over SFTP, make the folder and give it the mode with your SFTP client (&quot;mkdir %1&quot;, then &quot;chmod 1733 %1&quot;): the server keeps it. Mode 0730 also needs the web server's group, which your account can give only where it belongs to that group.</source>
            <translation>Over SFTP, make the folder and give it the mode with your SFTP client (&quot;mkdir %1&quot;, then &quot;chmod 1733 %1&quot;): the server keeps it. Mode 0730 also needs the web server's group, which your account can give only where it belongs to that group.</translation>
        </message>
        <message>
            <source>Over FTP, make the folder (&quot;mkdir %1&quot; in your FTP client, which sends MKD), then send the command SITE CHMOD 1733 %1 (your FTP client's &quot;chmod&quot; sends it). FTP cannot change a folder's group, so mode 0730 is out of its reach, and some FTP servers (Debian's vsftpd among them) drop the sticky bit: the next publication reads the mode back and tells you what works then.</source>
            <translation>Over FTP, make the folder (&quot;mkdir %1&quot; in your FTP client, which sends MKD), then send the command SITE CHMOD 1733 %1 (your FTP client's &quot;chmod&quot; sends it). FTP cannot change a folder's group, so mode 0730 is out of its reach, and some FTP servers (Debian's vsftpd among them) drop the sticky bit: the next publication reads the mode back and tells you what works then.</translation>
        </message>
        <message>
            <source>In a folder of this computer, make the folder and give it the mode (&quot;mkdir %1&quot; and &quot;chmod 1733 %1&quot;, or &quot;chgrp&quot; with the web server's group and &quot;chmod 0730 %1&quot;).</source>
            <translation>In a folder of this computer, make the folder and give it the mode (&quot;mkdir %1&quot; and &quot;chmod 1733 %1&quot;, or &quot;chgrp&quot; with the web server's group and &quot;chmod 0730 %1&quot;).</translation>
        </message>
        <message>
            <source>What works: &quot;chmod 1733 %1&quot; in your SFTP client, whose sticky bit keeps each account from renaming or replacing what another made there; or, where your account belongs to the web server's group, &quot;chgrp&quot; with that group and &quot;chmod 0730 %1&quot;. Where the web server runs as your account, nothing is to be done.</source>
            <translation>What works: &quot;chmod 1733 %1&quot; in your SFTP client, whose sticky bit keeps each account from renaming or replacing what another made there; or, where your account belongs to the web server's group, &quot;chgrp&quot; with that group and &quot;chmod 0730 %1&quot;. Where the web server runs as your account, nothing is to be done.</translation>
        </message>
        <message>
            <source>What works: send SITE CHMOD 1733 %1 (your FTP client's &quot;chmod&quot;), whose sticky bit keeps each account from renaming or replacing what another made there; where this server drops the sticky bit, as Debian's vsftpd does, give that mode over SFTP or with your host's file manager, or ask your host for a folder the web server's user made. FTP cannot change a folder's group. Where the web server runs as your account, nothing is to be done.</source>
            <translation>What works: send SITE CHMOD 1733 %1 (your FTP client's &quot;chmod&quot;), whose sticky bit keeps each account from renaming or replacing what another made there; where this server drops the sticky bit, as Debian's vsftpd does, give that mode over SFTP or with your host's file manager, or ask your host for a folder the web server's user made. FTP cannot change a folder's group. Where the web server runs as your account, nothing is to be done.</translation>
        </message>
        <message>
            <source>What works: &quot;chmod 1733 %1&quot;, or &quot;chgrp&quot; with the web server's group and &quot;chmod 0730 %1&quot;. Where the web server runs as your account, nothing is to be done.</source>
            <translation>What works: &quot;chmod 1733 %1&quot;, or &quot;chgrp&quot; with the web server's group and &quot;chmod 0730 %1&quot;. Where the web server runs as your account, nothing is to be done.</translation>
        </message>
        <message>
            <source>The site's records key %1 has mode %2 on the server: a web server that runs as another user than your account reads it only where the file's group is the web server's, which your host gives and the listing does not show. Where it is not, the protected pages, forms, blogs and orders stay closed, their pages naming the file: give it mode 0644 then.</source>
            <translation>The site's records key %1 has mode %2 on the server: a web server that runs as another user than your account reads it only where the file's group is the web server's, which your host gives and the listing does not show. Where it is not, the protected pages, forms, blogs and orders stay closed, their pages naming the file: give it mode 0644 then.</translation>
        </message>
        <message>
            <source>The site's records key %1 has mode %2 on the server: a web server that runs as another user than your account cannot read it, and without it the protected pages, forms, blogs and orders stay closed, their pages naming the file. Give it mode 0644.</source>
            <translation>The site's records key %1 has mode %2 on the server: a web server that runs as another user than your account cannot read it, and without it the protected pages, forms, blogs and orders stay closed, their pages naming the file. Give it mode 0644.</translation>
        </message>
        <message>
            <source>The private folder &quot;%1&quot; of the site's scripts has mode %2 on the server, and your account owns it: a web server that runs as another user may write in it only where the folder's group is that server's, which your host gives and the listing does not show, and the scripts have written nothing in it yet. Where the web server runs as another user without that group, they keep password tries, logins and the limits of forms, blogs and orders in the server's temporary folder instead, and a blog without a MySQL server tells its visitors that comments are closed.</source>
            <translation>The private folder &quot;%1&quot; of the site's scripts has mode %2 on the server, and your account owns it: a web server that runs as another user may write in it only where the folder's group is that server's, which your host gives and the listing does not show, and the scripts have written nothing in it yet. Where the web server runs as another user without that group, they keep password tries, logins and the limits of forms, blogs and orders in the server's temporary folder instead, and a blog without a MySQL server tells its visitors that comments are closed.</translation>
        </message>
    </context>
    <context>
        <name>UIPublisher</name>
        <message>
            <source>Let these pages take part in every language of the site</source>
            <translation>Let these pages take part in every language of the site</translation>
        </message>
        <message numerus="yes">
            <source>%n page(s) take part in the site's languages now, their texts in %1 until they get their own: publish again to send their copies.</source>
            <translation>
                <numerusform>%n page takes part in the site's languages now, its texts in %1 until it gets its own: publish again to send its copies.</numerusform>
                <numerusform>%n pages take part in the site's languages now, their texts in %1 until they get their own: publish again to send their copies.</numerusform>
            </translation>
        </message>
        <message>
            <source>Publisher</source>
            <translation>Publisher</translation>
        </message>
        <message>
            <source>&lt;b&gt;Your Website is being published, please wait...&lt;/b&gt;</source>
            <translation>&lt;b&gt;Your Website is being published, please wait...&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Your Website is being prepared, please wait...</source>
            <translation>Your Website is being prepared, please wait...</translation>
        </message>
        <message>
            <source>filename.ext</source>
            <translation>filename.ext</translation>
        </message>
        <message>
            <source>Synchronization started</source>
            <translation>Synchronization started</translation>
        </message>
        <message>
            <source>Generating website</source>
            <translation>Generating website</translation>
        </message>
        <message>
            <source>Initializing files for publication</source>
            <translation>Initializing files for publication</translation>
        </message>
        <message>
            <source>Updating files</source>
            <translation>Updating files</translation>
        </message>
        <message>
            <source>Sending File '%1'...</source>
            <translation>Sending File '%1'...</translation>
        </message>
        <message>
            <source>Deleting %1...%2</source>
            <translation>Deleting %1...%2</translation>
        </message>
        <message>
            <source>Message: %1</source>
            <translation>Message: %1</translation>
        </message>
        <message>
            <source>end_synchro_aborted_by_user</source>
            <translation>&lt;b&gt;Publication aborted.&lt;/b&gt; The web site may be partly updated: publish again to complete it.</translation>
        </message>
        <message>
            <source>synchro_finished size=%1</source>
            <translation>Publication finished (site size: %1)</translation>
        </message>
        <message>
            <source>you_can_view_your_site at adress %1</source>
            <translation>&lt;b&gt;Your web site is published.&lt;/b&gt; You can view it at &lt;a href="web_site"&gt;%1&lt;/a&gt;</translation>
        </message>
        <message>
            <source>your web site is already published and available at %1</source>
            <translation>&lt;b&gt;Nothing changed since the last publication:&lt;/b&gt; your web site is available at &lt;a href="web_site"&gt;%1&lt;/a&gt;</translation>
        </message>
        <message>
            <source>warning save your site, you can can't retrieve it from internet</source>
            <translation>Keep a backup of your site: it cannot be retrieved from the published copy on the Internet.</translation>
        </message>
        <message>
            <source>Connecting to %1...</source>
            <translation>Connecting to %1...</translation>
        </message>
        <message>
            <source>Removing '%1'...</source>
            <translation>Removing '%1'...</translation>
        </message>
        <message>
            <source>Reading back what the server holds of the site...</source>
            <translation>Reading back what the server holds of the site...</translation>
        </message>
        <message>
            <source>Removing the folders the run emptied...</source>
            <translation>Removing the folders the run emptied...</translation>
        </message>
        <message>
            <source>Looking at the site's folder on the server...</source>
            <translation>Looking at the site's folder on the server...</translation>
        </message>
        <message numerus="yes">
            <source>Waiting for the server: no answer for %n second(s)</source>
            <translation>
                <numerusform>Waiting for the server: no answer for %n second</numerusform>
                <numerusform>Waiting for the server: no answer for %n seconds</numerusform>
            </translation>
        </message>
        <message>
            <source>Quillora closes once this run has ended.</source>
            <translation>Quillora closes once this run has ended.</translation>
        </message>
        <message>
            <source>Quillora stays open so that you can read how the run ended: close it again to quit.</source>
            <translation>Quillora stays open so that you can read how the run ended: close it again to quit.</translation>
        </message>
    </context>
    <context>
        <name>PublicationActions</name>
        <message>
            <source>Open this address in a browser: %1</source>
            <translation>Open this address in a browser: %1</translation>
        </message>
        <message>
            <source>The browser said: %1</source>
            <translation>The browser said: %1</translation>
        </message>
        <message>
            <source>Try setting a host for your web space.</source>
            <translation>Choose a host for your web space in its publication settings.</translation>
        </message>
        <message>
            <source>Try to change settings in the application preferences.</source>
            <translation>Choose another browser in the application preferences.</translation>
        </message>
        <message>
            <source>error_launch_navigator</source>
            <translation>The browser could not be started.</translation>
        </message>
        <message>
            <source>menu_Blogs comment management</source>
            <translation>Blog comments management...</translation>
        </message>
        <message>
            <source>menu_Publish Website</source>
            <translation>Publish the site</translation>
        </message>
        <message>
            <source>menu_Test website</source>
            <translation>Preview the site</translation>
        </message>
        <message>
            <source>menu_Visit website</source>
            <translation>Visit the published site</translation>
        </message>
        <message>
            <source>menu_Web space management</source>
            <translation>Web space management...</translation>
        </message>
        <message>
            <source>toolbar_Publish Website</source>
            <translation>Publish</translation>
        </message>
        <message>
            <source>toolbar_Test website</source>
            <translation>Preview</translation>
        </message>
        <message>
            <source>toolbar_Visit website</source>
            <translation>Visit</translation>
        </message>
        <message>
            <source>tooltip_Publish Website</source>
            <translation>Build the site and send it to the web space</translation>
        </message>
        <message>
            <source>tooltip_Test website</source>
            <translation>Build the site and show it in the browser</translation>
        </message>
        <message>
            <source>tooltip_visit_current_site %1</source>
            <translation>Visit the published site (%1)</translation>
        </message>
    </context>
    <context>
        <name>CertificateTrustQuestion</name>
        <message>
            <source>Untrusted certificate</source>
            <translation>Untrusted certificate</translation>
        </message>
        <message>
            <source>Trust this certificate for this web space?</source>
            <translation>Trust this certificate for this web space?</translation>
        </message>
        <message>
            <source>This computer does not trust the certificate of %1. Its SHA-256 fingerprint is %2.</source>
            <translation>This computer does not trust the certificate of %1. Its SHA-256 fingerprint is %2.</translation>
        </message>
        <message>
            <source>The certificate of %1 is made out to %2, not to %1. Its SHA-256 fingerprint is %3.</source>
            <translation>The certificate of %1 is made out to %2, not to %1. Its SHA-256 fingerprint is %3.</translation>
        </message>
        <message>
            <source>Trust it only if your provider gives this very fingerprint for your server. It is then accepted for this web space alone, and a different certificate is refused.</source>
            <translation>Trust it only if your provider gives this very fingerprint for your server. It is then accepted for this web space alone, and a different certificate is refused.</translation>
        </message>
    </context>
    <context>
        <name>SiteLanguageCheck</name>
        <message>
            <source>These pages take part only in %1, every language's copy of them showing the same page in %1: %2.</source>
            <translation>These pages take part only in %1, every language's copy of them showing the same page in %1: %2.</translation>
        </message>
        <message>
            <source>template %1</source>
            <translation>template %1</translation>
        </message>
        <message>
            <source>These pages take no part in the site's languages: %1. Each language's copy of them is the same page, in %2, the language of the site's messages. To give one texts of its own in each language, tick "%3" in its page properties.</source>
            <translation>These pages take no part in the site's languages: %1. Each language's copy of them is the same page, in %2, the language of the site's messages. To give one texts of its own in each language, tick "%3" in its page properties.</translation>
        </message>
        <message>
            <source>These pages have texts missing in %1, the site's first language: %2. To write them, show the page in %1, right-click it and choose "%3".</source>
            <translation>These pages have texts missing in %1, the site's first language: %2. To write them, show the page in %1, right-click it and choose "%3".</translation>
        </message>
        <message>
            <source>These pages have texts missing in %1: %2. The pages in %1 publish the texts of %3 in their place. To write them, show the page in %1, right-click it and choose "%4", then change the copied texts.</source>
            <translation>These pages have texts missing in %1: %2. The pages in %1 publish the texts of %3 in their place. To write them, show the page in %1, right-click it and choose "%4", then change the copied texts.</translation>
        </message>
    </context>
    <context>
        <name>ServerTrustQuestion</name>
        <message>
            <source>Changed certificate</source>
            <translation>Changed certificate</translation>
        </message>
        <message>
            <source>Changed host key</source>
            <translation>Changed host key</translation>
        </message>
        <message>
            <source>The certificate of %1 has changed since it was accepted. The SHA-256 fingerprint accepted then, and the one the server shows now:</source>
            <translation>The certificate of %1 has changed since it was accepted. The SHA-256 fingerprint accepted then, and the one the server shows now:</translation>
        </message>
        <message>
            <source>The certificate of %1 is made out to %2, not to %1. Its SHA-256 fingerprint is:</source>
            <translation>The certificate of %1 is made out to %2, not to %1. Its SHA-256 fingerprint is:</translation>
        </message>
        <message>
            <source>The host key of %1 has changed since it was accepted. The fingerprint accepted then, and the one the server shows now:</source>
            <translation>The host key of %1 has changed since it was accepted. The fingerprint accepted then, and the one the server shows now:</translation>
        </message>
        <message>
            <source>This computer does not trust the certificate of %1. Its SHA-256 fingerprint is:</source>
            <translation>This computer does not trust the certificate of %1. Its SHA-256 fingerprint is:</translation>
        </message>
        <message>
            <source>This computer has not met the SSH server %1 before. Its %2 host key has the fingerprint:</source>
            <translation>This computer has not met the SSH server %1 before. Its %2 host key has the fingerprint:</translation>
        </message>
        <message>
            <source>Trust it only if your provider gives this very fingerprint for your server. It is then accepted for this web space alone, and a different one is asked about again.</source>
            <translation>Trust it only if your provider gives this very fingerprint for your server. It is then accepted for this web space alone, and a different one is asked about again.</translation>
        </message>
        <message>
            <source>Trust the new certificate for this web space?</source>
            <translation>Trust the new certificate for this web space?</translation>
        </message>
        <message>
            <source>Trust the new host key for this web space?</source>
            <translation>Trust the new host key for this web space?</translation>
        </message>
        <message>
            <source>Trust this SSH server for this web space?</source>
            <translation>Trust this SSH server for this web space?</translation>
        </message>
        <message>
            <source>Trust this certificate for this web space?</source>
            <translation>Trust this certificate for this web space?</translation>
        </message>
        <message>
            <source>Unknown SSH server</source>
            <translation>Unknown SSH server</translation>
        </message>
        <message>
            <source>Untrusted certificate</source>
            <translation>Untrusted certificate</translation>
        </message>
    </context>
<context>
    <name>Publisher</name>
    <message>
        <source>The preview was not made: these files of the site could not be read or written. Mend them, then preview again.
%1</source>
        <translation>The preview was not made: these files of the site could not be read or written. Mend them, then preview again.
%1</translation>
    </message>
    <message>
        <source>Nothing was published or removed: these files of the site could not be read or written. Mend them, then publish again.
%1</source>
        <translation>Nothing was published or removed: these files of the site could not be read or written. Mend them, then publish again.
%1</translation>
    </message>
    <message>
        <source>Can't read the synchronisation file %1</source>
        <translation>Can't read the synchronisation file %1</translation>
    </message>
</context>
<context>
    <name>CommentMailNotice</name>
    <message>
        <source>The site's blogs mail you each new comment, but the publication settings give no address to mail them to: the comments are kept, and their mails go nowhere. Type your address as the default e-mail address on the Mail page of the publication settings, then publish again.</source>
        <translation>The site's blogs mail you each new comment, but the publication settings give no address to mail them to: the comments are kept, and their mails go nowhere. Type your address as the default e-mail address on the Mail page of the publication settings, then publish again.</translation>
    </message>
</context>
<context>
    <name>WireTransferNotice</name>
    <message>
        <source>The shop takes payment by wire transfer, but the bank account its settings give lacks its IBAN or its BIC: a buyer who chooses it may be told too little to pay, on the printed order and in his mail. Open the shop settings, edit the wire transfer in the list of payments you accept, type the account's IBAN and BIC, then publish again.</source>
        <translation>The shop takes payment by wire transfer, but the bank account its settings give lacks its IBAN or its BIC: a buyer who chooses it may be told too little to pay, on the printed order and in his mail. Open the shop settings, edit the wire transfer in the list of payments you accept, type the account's IBAN and BIC, then publish again.</translation>
    </message>
    <message>
        <source>The shop takes payment by wire transfer, but its settings give no bank account: a buyer who chooses it is told nothing he can pay to, on the printed order or in his mail. Open the shop settings, edit the wire transfer in the list of payments you accept, type the account's IBAN and BIC, then publish again.</source>
        <translation>The shop takes payment by wire transfer, but its settings give no bank account: a buyer who chooses it is told nothing he can pay to, on the printed order or in his mail. Open the shop settings, edit the wire transfer in the list of payments you accept, type the account's IBAN and BIC, then publish again.</translation>
    </message>
</context>
<context>
    <name>ChequeAddressNotice</name>
    <message>
        <source>The shop takes payment by cheque, but its settings give no seller's address: a buyer who chooses it is told to send his cheque, on the printed order and in his mail, and nowhere to send it. Open the shop settings, edit the cheque in the list of payments you accept, type the address cheques go to, then publish again.</source>
        <translation>The shop takes payment by cheque, but its settings give no seller's address: a buyer who chooses it is told to send his cheque, on the printed order and in his mail, and nowhere to send it. Open the shop settings, edit the cheque in the list of payments you accept, type the address cheques go to, then publish again.</translation>
    </message>
</context>
<context>
    <name>OrderMailNotice</name>
    <message>
        <source>The shop's settings give no address to mail its orders to, and the publication settings no default e-mail address: every order is mailed nowhere, and the buyer is told the shop could not be told of it. Open the shop settings and type the address orders are mailed to, then publish again.</source>
        <translation>The shop's settings give no address to mail its orders to, and the publication settings no default e-mail address: every order is mailed nowhere, and the buyer is told the shop could not be told of it. Open the shop settings and type the address orders are mailed to, then publish again.</translation>
    </message>
</context>
<context>
    <name>PayPalAccountNotice</name>
    <message>
        <source>The shop takes payment by PayPal, but its settings give no PayPal account: a buyer who chooses it finds nothing to pay with, on the printed order or in his mail. Open the shop settings, edit PayPal in the list of payments you accept, type the account's e-mail address, then publish again.</source>
        <translation>The shop takes payment by PayPal, but its settings give no PayPal account: a buyer who chooses it finds nothing to pay with, on the printed order or in his mail. Open the shop settings, edit PayPal in the list of payments you accept, type the account's e-mail address, then publish again.</translation>
    </message>
</context>
</TS>
