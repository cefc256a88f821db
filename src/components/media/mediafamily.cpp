// The media family: sound, video by address or code, Flash and the older
// player video, with the older media records of earlier pages.
//
// The program's list of kinds registers it (ApplicationKinds).

#include "components/media/mediafamily.h"

#include "components/media/inspectorflash_general.h"
#include "components/media/inspectorflash_variables.h"
#include "components/media/inspectorsound_design.h"
#include "components/media/inspectorsound_general.h"
#include "components/media/inspectorvideo_general.h"
#include "components/media/inspectorvideo_generalv3.h"
#include "components/media/trelmdataflash.h"
#include "components/media/trelmdatasound.h"
#include "components/media/trelmdatavideo.h"
#include "components/media/trelmdatavideov4.h"
#include "components/media/trelmmoduleflash.h"
#include "components/media/trelmmodulesound.h"
#include "components/media/trelmmodulevideo.h"
#include "components/media/trelmmodulevideov3.h"
#include "components/media/webcompflashdata.h"
#include "components/media/webcompflashsounddata.h"
#include "components/media/webcompflashvideodata.h"
#include "components/media/webcompsounddata.h"
#include "components/media/webcompvideodata.h"
#include "components/media/webcompvideodatav3.h"
#include "editor/inspector/inspectorgeometry.h"

ComponentFamily MediaFamily::declaration()
{
    ComponentFamily family;
    family.name = QStringLiteral("media");
    family.storedClasses = {
        XmlMapping::kind<TrelmDataFlash>(),
        XmlMapping::kind<TrelmDataSound>(),
        XmlMapping::kind<TrelmDataVideo>(),
        XmlMapping::kind<TrelmDataVideoV4>(),
        XmlMapping::kind<WebCompFlashData>(),
        XmlMapping::kind<WebCompFlashSoundData>(),
        XmlMapping::kind<WebCompFlashVideoData>(),
        XmlMapping::kind<WebCompSoundData>(),
        XmlMapping::kind<WebCompVideoData>(),
        XmlMapping::kind<WebCompVideoDataV3>(),
    };
    // The records of earlier pages that become its components.
    family.olderRecords = QStringList{
        WebCompFlashData::registeredName,
        WebCompFlashVideoData::registeredName,
        WebCompFlashSoundData::registeredName,
        WebCompSoundData::registeredName,
        WebCompVideoData::registeredName,
        WebCompVideoDataV3::registeredName,
    };

    family.kinds.append(ComponentRegistry::kindOf<TrelmDataSound, TrelmModuleSound>(
        ComponentRegistry::entry(ComponentRegistry::InsertionSection::Media, 1),
        {ComponentRegistry::page<InspectorSound_general>(),
         ComponentRegistry::page<InspectorSound_design>(),
         ComponentRegistry::page<InspectorGeometry>()}));

    family.kinds.append(ComponentRegistry::kindOf<TrelmDataVideoV4, TrelmModuleVideo>(
        ComponentRegistry::entry(ComponentRegistry::InsertionSection::Media, 2),
        {ComponentRegistry::page<InspectorVideo_general>(),
         ComponentRegistry::page<InspectorGeometry>()}));

    family.kinds.append(ComponentRegistry::kindOf<TrelmDataFlash, TrelmModuleFlash>(
        ComponentRegistry::entry(ComponentRegistry::InsertionSection::Media, 3),
        {ComponentRegistry::page<InspectorFlash_general>(),
         ComponentRegistry::page<InspectorFlash_variables>(),
         ComponentRegistry::page<InspectorGeometry>()}));

    family.kinds.append(ComponentRegistry::kindOf<TrelmDataVideo, TrelmModuleVideoV3>(
        ComponentRegistry::olderEntry(2),
        {ComponentRegistry::page<InspectorVideo_generalV3>(),
         ComponentRegistry::page<InspectorGeometry>()}));

    // The players' library, which SWFObject fetches where there is no
    // Flash, to hand the players to the browser's own elements; SWFObject,
    // for the Flash movies and the players alike, which the components'
    // calls wait for (they run once the page's scripts have come); and the
    // video player's scripts, which no installation ships.
    ComponentKinds::ScriptGroup players(PlayersGroup);
    players.files = QStringList{QStringLiteral("zu_multimedia/")};
    players.needs = {FlashGroup};
    ComponentKinds::ScriptGroup flash(FlashGroup);
    flash.files =
        QStringList{QStringLiteral("zu_expressInstall.swf"), QStringLiteral("zu_swfobject.js")};
    flash.headFiles = QStringList{QStringLiteral("zu_swfobject.js")};
    // No movie can be made here: the installation ships no express-install
    // movie.
    flash.notShipped = QStringList{QStringLiteral("zu_expressInstall.swf")};
    flash.place = {ComponentKinds::HeadPlace::Before, PlatformScripts::MouseWheel};
    flash.loading = ComponentKinds::ScriptLoading::AfterFirstPaint;
    ComponentKinds::ScriptGroup videoPlayer(VideoPlayerGroup);
    videoPlayer.headFiles = QStringList{QStringLiteral("video.js")};
    videoPlayer.styleSheets = QStringList{QStringLiteral("video-js.css")};
    videoPlayer.notShipped = videoPlayer.headFiles + videoPlayer.styleSheets;
    videoPlayer.place = flash.place;
    videoPlayer.loading = ComponentKinds::ScriptLoading::BeforeFirstPaint;
    videoPlayer.needs = {FlashGroup};
    family.scriptGroups = {players, flash, videoPlayer};
    family.kindScripts = {
        {TrelmDataSound::registeredName, {PlayersGroup}, nullptr},
        {TrelmDataVideo::registeredName, {PlayersGroup}, nullptr},
        {TrelmDataVideoV4::registeredName, {PlayersGroup, VideoPlayerGroup}, nullptr},
        {TrelmDataFlash::registeredName, {FlashGroup}, nullptr},
    };
    return family;
}
