<?php
// A stand-in for a shop with its API module, for the shop client's tests.
// "zu/" answers from the canned files next to this script; every request is
// logged, one JSON line each, to the file named by SHOP_STUB_LOG.
$path = parse_url($_SERVER['REQUEST_URI'], PHP_URL_PATH);
$log = getenv('SHOP_STUB_LOG');
if ($log) {
    file_put_contents($log, json_encode(array(
        'method' => $_SERVER['REQUEST_METHOD'],
        'path' => $path,
        'query' => isset($_SERVER['QUERY_STRING']) ? $_SERVER['QUERY_STRING'] : '',
        'get' => $_GET,
        'body' => file_get_contents('php://input'),
        'cookie' => isset($_SERVER['HTTP_COOKIE']) ? $_SERVER['HTTP_COOKIE'] : '',
    )) . "\n", FILE_APPEND | LOCK_EX);
}

function canned($name)
{
    header('Content-Type: application/json');
    readfile(__DIR__ . '/zu/' . $name . '.json');
    exit;
}

if ($path === '/slow') {
    sleep(3);
    echo '{"success":true}';
    exit;
}
if ($path === '/cookie') {
    setcookie('visit', 'yes');
    echo '{"success":true,"data":"cookie set"}';
    exit;
}
if ($path === '/missing') {
    http_response_code(404);
    echo 'Not here';
    exit;
}
if ($path === '/echo') {
    header('Content-Type: application/json');
    echo json_encode(array('success' => true, 'data' => file_get_contents('php://input')));
    exit;
}
if (preg_match('#^/raw/(empty|emptyobject|number|array|text)$#', $path, $m)) {
    $bodies = array('empty' => '', 'emptyobject' => '{}', 'number' => '42',
                    'array' => '[1,2]', 'text' => 'not json');
    echo $bodies[$m[1]];
    exit;
}
// "/layoutshop" (or "/layoutshop-TAG", one shop per test) is the same shop
// whose product layouts are named as a real shop's are: layout1, layout2 and
// layout3, and whose renderers draw what the look pages style.
$layoutShop = false;
if (preg_match('#^/layoutshop(-[A-Za-z0-9]+)?/#', $path, $shop)) {
    $layoutShop = true;
    if (isset($_GET['q']) && strtolower($_GET['q']) === 'layouts') {
        header('Content-Type: application/json');
        echo json_encode(array('success' => true, 'messageId' => 0, 'message' => '',
                               'data' => array('layout3', 'layout1', 'layout2')));
        exit;
    }
    $path = '/shop/' . substr($path, strlen($shop[0]));
}
if (preg_match('#^/shop/zu/wrapper/(zuIntOrac|zuIntProduct)\.js$#', $path, $m)) {
    header('Content-Type: application/javascript; charset=utf-8');
    readfile(__DIR__ . '/wrapper/' . $m[1] . '.js');
    exit;
}
if ($path === '/shop/zu/' || $path === '/shop/zu/index.php') {
    $service = strtolower(isset($_GET['service']) ? $_GET['service'] : '');
    require_once __DIR__ . '/renderers.php';
    if ($layoutShop && renderer($service))
        exit;
    $q = strtolower(isset($_GET['q']) ? $_GET['q'] : '');
    // A shop that is down, while the test's flag file exists.
    $fail = getenv('SHOP_STUB_FAIL');
    if ($fail && file_exists($fail)) {
        echo json_encode(array('success' => false, 'messageId' => 9, 'message' => 'The shop is closed'));
        exit;
    }
    // The renderers draw the product list and the three blocks as HTML. The
    // language "msg" answers with a shop message instead; a list of one
    // product (or a category) has no second page.
    $lang = isset($_GET['lang']) ? $_GET['lang'] : '';
    $blocks = array('acrenderer' => 'zuAccount', 'carenderer' => 'zuCart', 'curenderer' => 'zuCurrency');
    if ($service === 'prrenderer' || isset($blocks[$service])) {
        $layoutName = isset($_GET['layout']) ? $_GET['layout'] : '';
        if ($lang === 'msg' || $layoutName === 'msg') {
            // Sent as the page's body, as the shop's renderers do.
            header('Content-Type: text/html; charset=utf-8');
            echo json_encode(array('success' => false, 'messageId' => 3, 'message' => 'Out of stock'));
            exit;
        }
        if ($layoutName === 'msg18') {
            // The shop's "no product selected" message, in its own words.
            header('Content-Type: text/html; charset=utf-8');
            echo json_encode(array('success' => false, 'messageId' => 18, 'message' => 'No product'));
            exit;
        }
        header('Content-Type: text/html; charset=utf-8');
        if (isset($blocks[$service])) {
            echo '<html><body><div id="' . $blocks[$service] . '">' . $service . '</div></body></html>';
            exit;
        }
        $layout = preg_replace('/[^0-9]/', '', isset($_GET['layout']) ? $_GET['layout'] : '');
        $pn = isset($_GET['pn']) ? $_GET['pn'] : '1';
        // One product of a fixed size, so that a small component overflows.
        $items = ($pn === '1' || strpos($q, ',') !== false)
            ? '<ul><li style="display:inline-block;width:120px;height:100px">Product</li></ul>' : '';
        // Layouts 2 and 3 hold their list in the shop's featured block.
        if ($items !== '' && ($layout === '2' || $layout === '3'))
            $items = '<div id="featured-products_block_center">' . $items . '</div>';
        echo '<!DOCTYPE html><html><body><div id="zuProductLayout' . ($layout === '' ? '1' : $layout) . '">'
            . $items . '</div></body></html>';
        exit;
    }
    if ($service !== 'info') {
        echo json_encode(array('success' => false, 'messageId' => 3, 'message' => 'Unknown service'));
        exit;
    }
    if ($q === 'products') {
        // The language "big" has a longer catalogue that is sent page by page.
        $paged = isset($_GET['lang']) && $_GET['lang'] === 'big';
        $catalogue = array();
        if ($paged) {
            for ($i = 1; $i <= 25; ++$i)
                $catalogue[] = array('id' => 100 + $i, 'name' => 'Item ' . $i, 'imgURL' => '');
        } else {
            $catalogue = json_decode(file_get_contents(__DIR__ . '/zu/products.json'), true);
        }
        $exp = isset($_GET['exp']) ? trim($_GET['exp']) : '';
        $data = array();
        if (strlen($exp) > 0 && $exp[0] === '$') {
            $ids = explode(',', str_replace('$', '', $exp));
            foreach ($catalogue as $product)
                if ($ids === array('all') || in_array((string)$product['id'], $ids, true))
                    $data[] = $product;
        } else {
            foreach ($catalogue as $product)
                if (stripos($product['name'], $exp) !== false)
                    $data[] = $product;
        }
        if ($paged) {
            $size = max(1, intval(isset($_GET['ps']) ? $_GET['ps'] : 10));
            $page = max(1, intval(isset($_GET['pn']) ? $_GET['pn'] : 1));
            $data = array_slice($data, ($page - 1) * $size, $size);
        }
        foreach ($data as &$product)
            $product['imgURL'] = str_replace('PICTURES', 'http://' . $_SERVER['HTTP_HOST'] . '/pictures',
                                             $product['imgURL']);
        unset($product);
        header('Content-Type: application/json');
        echo json_encode(array('success' => true, 'messageId' => 0, 'message' => '', 'data' => $data));
        exit;
    }
    $files = array('categories' => 'categories', 'brands' => 'brands', 'tags' => 'tags',
                   'layouts' => 'layouts', 'installstate' => 'installstate');
    if (isset($files[$q]))
        canned($files[$q]);
    echo json_encode(array('success' => false, 'messageId' => 7, 'message' => 'Unknown query'));
    exit;
}
return false; // pictures and pages: served as files
