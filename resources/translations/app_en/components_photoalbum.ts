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
    <context>
        <name>PhotoAlbumThumbnailPropertiesDlgClass</name>
        <message>
            <source>PhotoAlbumThumbnailPropertiesDlg</source>
            <translation>Photo properties</translation>
        </message>
        <message>
            <source>Link</source>
            <translation>Link</translation>
        </message>
        <message>
            <source>Edit link</source>
            <translation>Edit link</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>Previous</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Next</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Customize tooltip</source>
            <translation>Customize tooltip</translation>
        </message>
    </context>
    <context>
        <name>PhotoAlbumThumbnailPropertiesDlg</name>
        <message>
            <source>Choose a new format</source>
            <translation>Choose a new format</translation>
        </message>
        <message>
            <source>Rotate anticlockwise</source>
            <translation>Rotate anticlockwise</translation>
        </message>
        <message>
            <source>Rotate clockwise</source>
            <translation>Rotate clockwise</translation>
        </message>
    </context>
    <context>
        <name>inspect_photoalbum_settings1Class</name>
        <message>
            <source>inspect_photoalbum_settings1Class</source>
            <translation>Gallery</translation>
        </message>
        <message>
            <source>Gallery type</source>
            <translation>Gallery type</translation>
        </message>
        <message>
            <source>Always display nav elements</source>
            <translation>Always display navigation elements</translation>
        </message>
        <message>
            <source>Display nav arrows</source>
            <translation>Display navigation arrows</translation>
        </message>
        <message>
            <source>Navigation bar display</source>
            <translation>Navigation bar display</translation>
        </message>
        <message>
            <source>Fit image to slideshow</source>
            <translation>Fit image to slide show</translation>
        </message>
        <message>
            <source>Open popup when clicking</source>
            <translation>Open popup when clicking</translation>
        </message>
        <message>
            <source>Normal mode</source>
            <translation>Normal mode</translation>
        </message>
        <message>
            <source>Thumbnails size</source>
            <translation>Thumbnail size</translation>
        </message>
        <message>
            <source>Thumbnail spacing</source>
            <translation>Thumbnail spacing</translation>
        </message>
        <message>
            <source>Thumbnail has shadow</source>
            <translation>Thumbnail has shadow</translation>
        </message>
        <message>
            <source>Fullscreen thumbnail mode</source>
            <translation>Fullscreen thumbnail mode</translation>
        </message>
        <message>
            <source>Activated</source>
            <translation>Activated</translation>
        </message>
        <message>
            <source>Transition effect</source>
            <translation>Transition effect</translation>
        </message>
        <message>
            <source>Image compression</source>
            <translation>Image compression</translation>
        </message>
    </context>
    <context>
        <name>InspectorPhotoAlbum_settings1</name>
        <message>
            <source>Classic</source>
            <translation>Classic</translation>
        </message>
        <message>
            <source>Scrolling single image</source>
            <translation>Scrolling single image</translation>
        </message>
        <message>
            <source>Diaporama auto</source>
            <translation>Automatic slide show</translation>
        </message>
        <message>
            <source>No navigator</source>
            <translation>No navigator</translation>
        </message>
        <message>
            <source>Inner navigator</source>
            <translation>Inner navigator</translation>
        </message>
        <message>
            <source>Outer navigator</source>
            <translation>Outer navigator</translation>
        </message>
        <message>
            <source>Default compression (recommended)</source>
            <translation>Default compression (recommended)</translation>
        </message>
        <message>
            <source>Better quality</source>
            <translation>Best quality</translation>
        </message>
        <message>
            <source>Lowest quality</source>
            <translation>Lowest quality</translation>
        </message>
    </context>
    <context>
        <name>inspect_photoalbum_diaporamaClass</name>
        <message>
            <source>inspect_photoalbum_diaporamaClass</source>
            <translation>Slide show</translation>
        </message>
        <message>
            <source>Show diaporama button</source>
            <translation>Show slide-show button</translation>
        </message>
        <message>
            <source>Delay between images</source>
            <translation>Delay between images</translation>
        </message>
        <message>
            <source>Random diaporama</source>
            <translation>Random slide show</translation>
        </message>
    </context>
    <context>
        <name>inspect_photoalbum_commentsClass</name>
        <message>
            <source>inspect_photoalbum_commentsClass</source>
            <translation>Comments</translation>
        </message>
        <message>
            <source>Display comment zone</source>
            <translation>Display comment zone</translation>
        </message>
        <message>
            <source>Display number of images</source>
            <translation>Display image number</translation>
        </message>
        <message>
            <source>Display tooltip</source>
            <translation>Display tooltip</translation>
        </message>
        <message>
            <source>Display comment</source>
            <translation>Display comment</translation>
        </message>
        <message>
            <source>Show comment in tooltip if tooltip is not defined</source>
            <translation>Show the comment as tooltip when no tooltip is defined</translation>
        </message>
    </context>
</TS>
