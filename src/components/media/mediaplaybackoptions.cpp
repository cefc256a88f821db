/*
 * Maps the playback options of a media link to XML and writes them as an object element with a
 * nested embed element. generateHtml() and objectEmbedHtml() share markup() and differ only in how
 * a linked file is addressed; web addresses are the same in both.
 */
#include "components/media/mediaplaybackoptions.h"

#include "model/settings/applicationsettings.h"
#include "components/media/jsobjectdeclaration.h"
#include "model/legacy/htmlcodedata.h"

MediaPlaybackOptions::MediaPlaybackOptions() = default;

MediaPlaybackOptions::~MediaPlaybackOptions() = default;

void MediaPlaybackOptions::xmlSerialize(XmlMappingContext *ctx)
{
    mapBool(ctx, QStringLiteral("auto_repeat"), &auto_repeat);
    mapBool(ctx, QStringLiteral("auto_start"), &auto_start);
    mapBool(ctx, QStringLiteral("display_console"), &display_console);
    mapObject(ctx, QStringLiteral("link"), &link);
}

QString MediaPlaybackOptions::mediaAddress() const
{
    if (link.isWebLink())
        return link.trimmedUrl();
    // A file link is addressed inside the folder of generated files: clip.mp3 with a folder named
    // media gives media/clip.mp3.
    if (link.isFileLink())
        return ApplicationSettings::generatedFilesFolderName() + QLatin1Char('/')
            + link.trimmedUrl();
    return QString();
}

// Uses the link it is given, not the member of the same name, so it also serves links that belong
// to no options object. A file is named through HtmlCodeData::fileReference() instead of the
// output folder.
QString MediaPlaybackOptions::codeAddress(const HyperLink &link)
{
    if (link.isWebLink())
        return link.trimmedUrl();
    if (link.isFileLink())
        return HtmlCodeData::fileReference(link.trimmedUrl());
    return QString();
}

QString MediaPlaybackOptions::generateHtml() const
{
    return markup(mediaAddress());
}

QString MediaPlaybackOptions::objectEmbedHtml() const
{
    return markup(codeAddress(link));
}

QString MediaPlaybackOptions::markup(const QString &mediaAddress) const
{
    // Without a defined link there is no markup at all, rather than an element with an empty
    // address.
    if (!link.isDefined())
        return QString();
    // One escaping for both quoting styles of the markup.
    const QString address = singleQuotedAttributeValue(mediaAddress);
    const auto flag = [](bool on, const char *yes, const char *no) {
        return QLatin1String(on ? yes : no);
    };

    QString html = QStringLiteral("<object data='") + address
        + QStringLiteral("' width='100%' height='100%'>");
    html += QStringLiteral("<param name=filename value=\"") + address + QStringLiteral("\">");
    html += flag(auto_start,
                 "<param name=autoplay value=\"true\"><param name=autostart value=\"1\">",
                 "<param name=autoplay value=\"false\"><param name=autostart value=\"0\">");
    html += flag(auto_repeat, "<param name=loop value=\"true\">",
                 "<param name=loop value=\"false\">");
    html += QStringLiteral("<embed src=\"") + address
        + QStringLiteral("\" width='100%' height='100%' ");
    html += flag(auto_repeat, "loop=true ", "loop=false ");
    html += flag(auto_start, "autoplay='true' autostart='1' ", "autoplay='false' autostart='0' ");
    // The console setting reaches the embed element alone; the object element gets no parameter
    // for it, unlike repeat and start, which are written in both.
    html += flag(display_console, "SHOWCONTROLS='true' controller='true' ",
                 "SHOWCONTROLS='false' controller='false' ");
    html += QStringLiteral("></embed></object>");
    return html;
}
