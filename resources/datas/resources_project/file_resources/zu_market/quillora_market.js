/* Shop runtime of generated pages.
 * The product grid is written into the page with the market place's
 * parameters (its folder and the id of its "market-definition.js") in the
 * class attribute of its "zu-market" container; the cart, the product
 * detail and the stock display read them from there. */
(function () {
    "use strict";
    window.quilloraMarket = window.quilloraMarket || {};
}());
/* ---- checkout ---- */
