<?php
// The shop's own renderings of its components, as the API module's
// renderer services answer them: just the ids and classes the editor's
// previews address.
function renderer($service)
{
    $body = '';
    if ($service === 'carenderer') {
        $body = '<div id="header_user" style="position:absolute"><a id="zu-presta-ca-link">Cart</a></div>'
              . '<div id="cart_block" style="display:none;position:absolute;width:100px">'
              . '<p class="cart-prices">0.00</p><a id="button_order_cart">Check out</a></div>';
    } elseif ($service === 'acrenderer') {
        $body = '<div id="header_user" style="position:absolute"><div id="zuAccount">'
              . '<div id="header_user_info"><a class="login">Log in</a></div></div></div>';
    } elseif ($service === 'curenderer') {
        $body = '<div id="currencies_block_top"><p>EUR</p><ul><li><a>USD</a></li></ul></div>';
    } elseif ($service === 'prrenderer') {
        $layout = preg_replace('/[^a-z0-9]/', '', isset($_GET['layout']) ? $_GET['layout'] : '');
        $number = substr($layout, -1);
        $body = '<div id="zuProductLayout' . $number . '"><div id="featured-products_block_center"><ul>'
              . '<li class="ajax_block_product"><h5>Product 1</h5></li>'
              . '<li class="ajax_block_product"><h5>Product 2</h5></li></ul></div></div>';
    } else {
        return false;
    }
    header('Content-Type: text/html; charset=utf-8');
    echo '<!DOCTYPE html><html><head><title>' . $service . '</title></head><body>' . $body . '</body></html>';
    return true;
}
