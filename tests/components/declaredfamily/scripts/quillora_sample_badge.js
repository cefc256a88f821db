// The sample badge's script: once the page is read, it marks each badge of
// the page, and says how many it marked and in which state the page was.
(function () {
    'use strict';
    function mark() {
        var badges = document.querySelectorAll('.sample-badge');
        for (var i = 0; i < badges.length; ++i)
            badges[i].className += ' sample-badge-marked';
        window.sampleBadge = badges.length + ' ' + document.readyState;
    }
    if (document.readyState === 'loading')
        document.addEventListener('DOMContentLoaded', mark);
    else
        mark();
})();
