<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
// PHP's own warnings name the site's folders: never part of an answer.
if (function_exists('ini_set')) ini_set('display_errors', '0');
// The published site's rules for PHP's built-in web server, which reads no
// ".htaccess": started in the site's folder as
//     php -S 127.0.0.1:8000 zu_router.php
// it refuses what Apache's rules and the site's own keep from visitors (the
// server's access files, the shop's settings, the scripts' private folder,
// the protected pages' folder, which only their gate reads, what a cut
// upload leaves, under today's names and those of earlier versions, and
// this file itself, which the server would otherwise
// run as the page asked for) and serves everything else as the server
// would. Any other server gets 404 for this file.
if (PHP_SAPI !== 'cli-server') {
    http_response_code(404);
    exit;
}

// Whether a path names something no visitor gets, in any of its parts. The
// server maps "/", "\", and the "." and ".." parts itself: every part of
// every form the path takes is judged. Declared only once: should this file
// ever run again in the same request, a second declaration would stop it
// with an error naming the server's folders.
if (!function_exists('zuRouterRefuses')) {
    function zuRouterRefuses($path)
    {
        foreach (explode('/', str_replace('\\', '/', (string)$path)) as $part) {
            // Some systems take "name." and "name " for "name".
            $part = rtrim($part, '. ');
            if (stripos($part, '.ht') === 0 || stripos($part, '_.ht') === 0
                || stripos($part, 'zu_private_') === 0
                || strcasecmp($part, 'zu_protected') === 0
                || preg_match('/@PART_NAME_PATTERN@\z/i', $part)
                || strcasecmp($part, '_.config.php') === 0
                || strcasecmp($part, basename(__FILE__)) === 0)
                return true;
        }
        return false;
    }
}

// The path as the visitor sent it, decoded as the server decodes it (a
// path that starts with "//" is no address of another host here), then the
// script the server mapped it to and what follows that script.
$zuRouterUri = isset($_SERVER['REQUEST_URI']) ? (string)$_SERVER['REQUEST_URI'] : '';
$zuRouterQuery = strpos($zuRouterUri, '?');
$zuRouterPaths = array(rawurldecode($zuRouterQuery === false
                                    ? $zuRouterUri : substr($zuRouterUri, 0, $zuRouterQuery)));
foreach (array('SCRIPT_NAME', 'PATH_INFO', 'PHP_SELF') as $zuRouterName) {
    if (isset($_SERVER[$zuRouterName]))
        $zuRouterPaths[] = (string)$_SERVER[$zuRouterName];
}
foreach ($zuRouterPaths as $zuRouterPath) {
    if (zuRouterRefuses($zuRouterPath)) {
        http_response_code(403);
        exit;
    }
}
return false;
