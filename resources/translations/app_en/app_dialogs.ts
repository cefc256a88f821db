<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>UsersChoiceDlgClass</name>
        <message>
            <source>Rename selected user</source>
            <translation>Rename the selected web space</translation>
        </message>
        <message>
            <source>Alt+R</source>
            <translation>Alt+R</translation>
        </message>
        <message>
            <source>Welcome on</source>
            <translation>Welcome to Quillora</translation>
        </message>
        <message>
            <source>Show at startup</source>
            <translation>Show at startup</translation>
        </message>
        <message>
            <source>Choose a web project</source>
            <translation>Choose a web space</translation>
        </message>
    </context>
    <context>
        <name>WebSiteChooserDlgClass</name>
        <message>
            <source>You can here choose a Web site model from those examples. You can choose an empty site too so you can create your Internet site from scratch.</source>
            <translation>Choose a web site model from these examples, or choose an empty site to build your web site from scratch.</translation>
        </message>
        <message>
            <source>Simply replace the models' pictures and texts by you own visual and textual content. The pictures of the models are the property of Brennmark: they may only be used in sites made with Quillora.</source>
            <translation>Simply replace the model's pictures and texts with your own. The pictures of the models are the property of Brennmark: they may only be used in sites made with Quillora.</translation>
        </message>
        <message>
            <source>tab:projects</source>
            <translation>Site models</translation>
        </message>
    </context>
    <context>
        <name>NewUserDlgClass</name>
        <message>
            <source>title : New user creation</source>
            <translation>New web space</translation>
        </message>
        <message>
            <source>Type user name below</source>
            <translation>Type the name of the web space below</translation>
        </message>
    </context>
    <context>
        <name>UIRemoveUserConfirmation</name>
        <message>
            <source>Are you sure you want no longer use this Web space ?</source>
            <translation>Are you sure you no longer want to use this web space?</translation>
        </message>
        <message>
            <source>The folder "&lt;b&gt;%1&lt;/b&gt;" will be rename "&lt;b&gt;%2&lt;/b&gt;" at this location :&lt;br /&gt;&lt;br /&gt;&lt;b&gt;%3&lt;/b&gt;&lt;br /&gt;(You can then delete it manually)</source>
            <translation>The folder "&lt;b&gt;%1&lt;/b&gt;" will be renamed "&lt;b&gt;%2&lt;/b&gt;" in this location:&lt;br /&gt;&lt;br /&gt;&lt;b&gt;%3&lt;/b&gt;&lt;br /&gt;(You can then delete it yourself.)</translation>
        </message>
        <message>
            <source>I want to delete</source>
            <translation>Remove it</translation>
        </message>
    </context>
    <context>
        <name>AppPreferencesDialogClass</name>
        <message>
            <source>Preferences</source>
            <translation>Preferences</translation>
        </message>
        <message>
            <source>General</source>
            <translation>General</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Images</translation>
        </message>
        <message>
            <source>Web</source>
            <translation>Web</translation>
        </message>
        <message>
            <source>Languages</source>
            <translation>Languages</translation>
        </message>
        <message>
            <source>Magnetic Grid</source>
            <translation>Magnetic grid</translation>
        </message>
        <message>
            <source>Change Web spaces folder</source>
            <translation>Use another folder for the web spaces</translation>
        </message>
        <message>
            <source>Optimisation</source>
            <translation>Performance</translation>
        </message>
        <message>
            <source>Disable HTML / Frame preview in ZU workspace</source>
            <translation>Disable the preview of HTML and frame components in the workspace</translation>
        </message>
        <message>
            <source>Images sizes and quality</source>
            <translation>Image sizes and quality</translation>
        </message>
        <message>
            <source>Image default compresssion</source>
            <translation>Default image quality</translation>
        </message>
        <message>
            <source>Max size of images in image manager</source>
            <translation>Maximum size of images added to the image manager</translation>
        </message>
        <message>
            <source>Trelmatic allow you to drag and drop image from severals way. You can define here how to handle them.</source>
            <translation>Quillora lets you drag and drop images from several places. Choose here how they are handled.</translation>
        </message>
        <message>
            <source>Always show choice dialog.</source>
            <translation>Always ask</translation>
        </message>
        <message>
            <source>is default navigator</source>
            <translation>Use the system's default web browser</translation>
        </message>
        <message>
            <source>Application language</source>
            <translation>Interface language</translation>
        </message>
        <message>
            <source>Spell Checker</source>
            <translation>Spell checker</translation>
        </message>
        <message>
            <source>Enable the spell checker</source>
            <translation>Check spelling as I type</translation>
        </message>
        <message>
            <source>Enable Magnetic Grid</source>
            <translation>Enable the magnetic grid</translation>
        </message>
        <message>
            <source>Step :</source>
            <translation>Step:</translation>
        </message>
        <message>
            <source>Attraction between components</source>
            <translation>Snap components to each other</translation>
        </message>
    </context>
    <context>
        <name>UIAbout</name>
        <message>
            <source>About</source>
            <translation>About Quillora</translation>
        </message>
        <message>
            <source>This program is protected by copyright law and international treaties. Unauthorised reproduction or distribution of this program, or of any part of it, may result in severe civil and criminal penalties.</source>
            <translation>This program is protected by copyright law and international treaties. Unauthorised reproduction or distribution of this program, or of any part of it, may result in severe civil and criminal penalties.</translation>
        </message>
        <message>
            <source>Developed by Brennmark.</source>
            <translation>Developed by Brennmark.</translation>
        </message>
        <message>
            <source>All rights reserved.</source>
            <translation>All rights reserved.</translation>
        </message>
        <message>
            <source>Version : %1</source>
            <translation>Version %1</translation>
        </message>
    </context>
    <context>
        <name>UIBackupManager</name>
        <message>
            <source>Backup Manager</source>
            <translation>Backup and restore</translation>
        </message>
        <message>
            <source>Backup wizard.</source>
            <translation>Backup wizard</translation>
        </message>
        <message>
            <source>This wizard allow you to save/restore your files in case of fails.</source>
            <translation>This wizard saves your files into an archive, or restores them from one, so that nothing is lost if something goes wrong.</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>Back up</translation>
        </message>
        <message>
            <source>Source Folder :</source>
            <translation>Source folder:</translation>
        </message>
        <message>
            <source>Destination File :</source>
            <translation>Destination file:</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Restore</translation>
        </message>
        <message>
            <source>Source File :</source>
            <translation>Source file:</translation>
        </message>
        <message>
            <source>Destination Folder :</source>
            <translation>Destination folder:</translation>
        </message>
    </context>
    <context>
        <name>ThemeActions</name>
        <message>
            <source>Color Harmony</source>
            <translation>Colour harmony...</translation>
        </message>
        <message>
            <source>web user interface settings</source>
            <translation>Site interface colours...</translation>
        </message>
    </context>
</TS>
