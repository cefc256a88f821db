/*
 * Maps the older sound settings and turns them into plug-in markup. The markup is built front to
 * back in one string: an optional object element with its parameters, the embed element, then the
 * closing object tag.
 */
#include "components/media/webcompsoundoptions.h"

#include "components/media/mediaplaybackoptions.h"

WebCompSoundOptions::WebCompSoundOptions() = default;

WebCompSoundOptions::~WebCompSoundOptions() = default;

void WebCompSoundOptions::xmlSerialize(XmlMappingContext *ctx)
{
    mapBool(ctx, QStringLiteral("auto_repeat"), &auto_repeat);
    mapBool(ctx, QStringLiteral("auto_start"), &auto_start);
    mapBool(ctx, QStringLiteral("sound_comp_visible"), &sound_comp_visible);
    mapObject(ctx, QStringLiteral("link"), &link);
}

QString WebCompSoundOptions::objectEmbedHtml() const
{
    if (!link.isDefined())
        return QString();
    // Two forms of the same link: the raw one serves only the file-type test below, the markup one
    // is what goes into the HTML.
    const QString rawAddress = MediaPlaybackOptions::codeAddress(link);
    const QString address = MediaPlaybackOptions::codeAddressMarkup(link);
    const auto flag = [](bool on, const char *yes, const char *no) {
        return QLatin1String(on ? yes : no);
    };
    // The plug-in of a wave file plays it from the embed element alone. A
    // site file's address is its marker: the file name tells.
    const QString played = link.isFileLink() ? link.trimmedUrl() : rawAddress;
    // Case is ignored, so "Clip.WAV" gets the embed element alone and "song.mp3" gets both
    // elements. Only the very end counts: "a.wav?x=1" is still wrapped in an object.
    const bool withObject = !played.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive);
    // Used by the object element only. Both variants end in a space, which keeps the attribute
    // apart from what follows.
    const QLatin1String size = flag(sound_comp_visible, "width='100%' height='100%' ",
                                    " style='width:0px;height:0px' ");

    QString html;
    if (withObject) {
        html += QStringLiteral("<object data='") + address + QStringLiteral("' ") + size
                + QLatin1Char('>');
        html += QStringLiteral("<param name=filename value=\"") + address + QStringLiteral("\">");
        if (!sound_comp_visible)
            html += QStringLiteral("<param name=\"hidden\" value=\"true\">"
                                   "<param name=\"visible\" value=\"false\">");
        html += flag(auto_start,
                     "<param name=autoplay value=\"true\"><param name=autostart value=\"true\">",
                     "<param name=autoplay value=\"false\"><param name=autostart value=\"false\">");
        html += flag(auto_repeat, "<param name=loop value=\"true\">",
                     "<param name=loop value=\"false\">");
    }
    // The embed element states full size even for a hidden sound; its hidden attribute below marks
    // that case. The switches are repeated here as attributes because the object's parameters are
    // not part of this element.
    html += QStringLiteral("<embed src='") + address + QStringLiteral("' width=100% height=100% ");
    html += flag(auto_repeat, "loop=true ", "loop=false ");
    html += flag(auto_start, "autoplay=\"true\" autostart='true' ",
                 "autoplay=\"false\" autostart='false' ");
    if (!sound_comp_visible)
        html += QStringLiteral("hidden='true' ");
    html += QStringLiteral("></embed>");
    // Must use the same test as the opening tag, or the elements would not pair up.
    if (withObject)
        html += QStringLiteral("</object>");
    return html;
}
