<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>TrelmModulePhotoAlbum</name>
        <message>
            <source>PhotoAlbum properties</source>
            <translation>Photo album properties</translation>
        </message>
        <message>
            <source>No images in gallery</source>
            <translation>No images in gallery</translation>
        </message>
    </context>
    <context>
        <name>InspectorPhotoAlbum_general</name>
        <message>
            <source>Quillora</source>
            <translation>Quillora</translation>
        </message>
        <message>
            <source>Flickr</source>
            <translation>Flickr</translation>
        </message>
        <message>
            <source>Add photo(s)</source>
            <translation>Add photos</translation>
        </message>
        <message>
            <source>Remove photo(s)</source>
            <translation>Remove photos</translation>
        </message>
        <message>
            <source>Photo properties</source>
            <translation>Photo properties</translation>
        </message>
        <message>
            <source>Move photo(s) up</source>
            <translation>Move photos up</translation>
        </message>
        <message>
            <source>Move photo(s) down</source>
            <translation>Move photos down</translation>
        </message>
        <message>
            <source>Original size</source>
            <translation>Original size</translation>
        </message>
    </context>
    <context>
        <name>inspect_photoalbum_generalClass</name>
        <message>
            <source>inspect_photoalbum_generalClass</source>
            <translation>Photo album</translation>
        </message>
        <message>
            <source>Gallery source</source>
            <translation>Gallery source</translation>
        </message>
        <message>
            <source>Image format</source>
            <translation>Image format</translation>
        </message>
        <message>
            <source>Optimize images with JPEG</source>
            <translation>Optimize images with JPEG</translation>
        </message>
        <message>
            <source>User gallery id</source>
            <translation>User gallery id</translation>
        </message>
        <message>
            <source>Album gallery id</source>
            <translation>Album gallery id</translation>
        </message>
    </context>
</TS>
