<?php
// The published site's rules for PHP's built-in web server, which reads no
// ".htaccess": started in the site's folder as
//     php -S 127.0.0.1:8000 zu_router.php
// it refuses what Apache's rules and the site's own keep from visitors (the
// server's access files, the shop's settings, the scripts' private folder)
// and serves everything else as the server would. Any other server gets 404
// for this file.
if (PHP_SAPI !== 'cli-server') {
    http_response_code(404);
    exit;
}
$zuRouterPath = rawurldecode((string)parse_url($_SERVER['REQUEST_URI'], PHP_URL_PATH));
foreach (explode('/', str_replace('\\', '/', $zuRouterPath)) as $zuRouterPart) {
    if (stripos($zuRouterPart, '.ht') === 0 || stripos($zuRouterPart, '_.ht') === 0
        || stripos($zuRouterPart, 'zu_private_') === 0
        || strcasecmp($zuRouterPart, '_.config.php') === 0) {
        http_response_code(403);
        exit;
    }
}
return false;
