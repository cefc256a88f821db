<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<!-- The Spanish (of Spain) texts of published pages: their messages, buttons and the protected pages' prompt. -->
<context>
    <name>WebCommonMessages</name>
    <message>
        <source>Pick up up in store</source>
        <translation>Recogida en tienda</translation>
    </message>
    <message>
        <source>This site is probably in a frame,Display problems can occur with IE9 you have to enabled Force IE8 rendering in ZU4 website properties</source>
        <translation>Es probable que este sitio se muestre dentro de un marco. Con Internet Explorer 9 pueden surgir problemas de visualización: activa «Forzar la representación IE8» en las propiedades del sitio.</translation>
    </message>
    <message>
        <source>Open image link</source>
        <translation>Abrir el enlace de la imagen</translation>
    </message>
    <message>
        <source>My cart</source>
        <translation>Mi carrito</translation>
    </message>
    <message>
        <source>Delivering country</source>
        <translation>País de entrega</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Stock is limited to</source>
        <translation>Unidades disponibles:</translation>
    </message>
    <message>
        <source>Restocking in progress</source>
        <translation>En reposición</translation>
    </message>
    <message>
        <source>In stock</source>
        <translation>En stock</translation>
    </message>
    <message>
        <source>Sold out</source>
        <translation>Agotado</translation>
    </message>
    <message>
        <source>Clear cart</source>
        <translation>Vaciar el carrito</translation>
    </message>
    <message>
        <source>You can clear your cart</source>
        <translation>Puedes vaciar tu carrito</translation>
    </message>
    <message>
        <source>Go back to index</source>
        <translation>Volver a la página de inicio</translation>
    </message>
    <message>
        <source>Promotion</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>You have been redirected to the payment page</source>
        <translation>Te hemos redirigido a la página de pago</translation>
    </message>
    <message>
        <source>Seller information</source>
        <translation>Datos del vendedor</translation>
    </message>
    <message>
        <source>Bank account information</source>
        <translation>Datos bancarios</translation>
    </message>
    <message>
        <source>title email Order notification</source>
        <translation>Notificación de pedido</translation>
    </message>
    <message>
        <source>PRINT_FORM_MAIN_TITLE</source>
        <translation>Hoja de pedido</translation>
    </message>
    <message>
        <source>PRINT_FORM_PREFIXE_ORDER</source>
        <translation>Número de pedido</translation>
    </message>
    <message>
        <source>PRINT_FORM_CARD_TITLE</source>
        <translation>Tu carrito</translation>
    </message>
    <message>
        <source>PRINT_FORM_LABEL_TYPE_PAYMENT</source>
        <translation>Forma de pago</translation>
    </message>
    <message>
        <source>PRINT_FORM_MESSAGE_CHECK</source>
        <translation>Imprime esta hoja de pedido y envíanosla junto con tu cheque.</translation>
    </message>
    <message>
        <source>PRINT_FORM_MESSAGE_WIRE</source>
        <translation>Haz la transferencia a la cuenta bancaria que figura abajo e indica el número de pedido en el concepto.</translation>
    </message>
    <message>
        <source>PRINT_FORM_TYPE_WIRE</source>
        <translation>Transferencia bancaria</translation>
    </message>
    <message>
        <source>PRINT_FORM_TYPE_CHECK</source>
        <translation>Cheque</translation>
    </message>
    <message>
        <source>PRINT_FORM_TYPE_CUSTOM</source>
        <translation>Otra forma de pago</translation>
    </message>
    <message>
        <source>PRINT_FORM_LABEL_PRINT</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>PRINT_FORM_PAYPAL_CART_TITLE</source>
        <translation>Carrito de PayPal</translation>
    </message>
    <message>
        <source>PRINT_FORM_PROCESS_ORDER</source>
        <translation>Confirmar el pedido</translation>
    </message>
    <message>
        <source>PRINT_FORM_LABEL_CHECKOUT_WARNING</source>
        <translation>Tu pedido no se considerará completado hasta que recibamos el pago.</translation>
    </message>
    <message>
        <source>label_market_accept_terms</source>
        <translation>Acepto las condiciones de venta</translation>
    </message>
    <message>
        <source>form-label-firstname</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>form-label-lastname</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>form-label-company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>form-label-fiscal_code</source>
        <translation>NIF</translation>
    </message>
    <message>
        <source>form-label-tva</source>
        <translation>NIF-IVA</translation>
    </message>
    <message>
        <source>form-label-code_promo</source>
        <translation>Código promocional</translation>
    </message>
    <message>
        <source>form-label-country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>form-label-delivery</source>
        <translation>Entrega</translation>
    </message>
    <message>
        <source>form-label-state</source>
        <translation>Provincia / región</translation>
    </message>
    <message>
        <source>form-label-zip</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>form-label-city</source>
        <translation>Localidad</translation>
    </message>
    <message>
        <source>form-label-phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>form-label-mobile_phone</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>form-label-fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>form-label-email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>form-label-comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Shipping information</source>
        <translation>Datos de envío</translation>
    </message>
    <message>
        <source>Billing information</source>
        <translation>Datos de facturación</translation>
    </message>
    <message>
        <source>Fill Deliver information below</source>
        <translation>Indica abajo los datos de entrega</translation>
    </message>
    <message>
        <source>Fill Billing information below</source>
        <translation>Indica abajo los datos de facturación</translation>
    </message>
    <message>
        <source>Billing adress is the same</source>
        <translation>La dirección de facturación es la misma</translation>
    </message>
    <message>
        <source>Billing adress is different</source>
        <translation>La dirección de facturación es distinta</translation>
    </message>
    <message>
        <source>Email have to be filled in order to the form works correctly</source>
        <translation>Debes indicar tu correo electrónico para que el formulario funcione</translation>
    </message>
    <message>
        <source>No comments in this blog!</source>
        <translation>¡Todavía no hay comentarios en este blog!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Realizar pedido</translation>
    </message>
    <message>
        <source>All results</source>
        <translation>Todos los resultados</translation>
    </message>
    <message>
        <source>Pages results</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Photos results</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Articles results</source>
        <translation>Artículos</translation>
    </message>
    <message>
        <source>PrestaShop results</source>
        <translation>Productos de la tienda</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Sin imagen</translation>
    </message>
    <message>
        <source>Go to Paypal site</source>
        <translation>Ir a PayPal</translation>
    </message>
    <message>
        <source>You will be rediged to the paypal site to make the payment of your order %1 by clicking on the below button</source>
        <translation>Al hacer clic en el botón de abajo, se te redirigirá a PayPal para pagar tu pedido %1</translation>
    </message>
    <message>
        <source>Print your check order</source>
        <translation>Imprime tu pedido para pagar con cheque</translation>
    </message>
    <message>
        <source>Print your order %1 and send us it with your check</source>
        <translation>Imprime tu pedido %1 y envíanoslo con tu cheque</translation>
    </message>
    <message>
        <source>Inform us of your wire order</source>
        <translation>Avísanos de tu transferencia</translation>
    </message>
    <message>
        <source>inform us of your order by wire transfert by clicking on the below button,you will see also our bank account id</source>
        <translation>Avísanos de tu pedido pagado por transferencia con el botón de abajo; también verás nuestros datos bancarios</translation>
    </message>
    <message>
        <source>important:please indicate during wire transfert the order reference: %1</source>
        <translation>Importante: indica la referencia de pedido %1 en el concepto de la transferencia</translation>
    </message>
    <message>
        <source>Go to my card</source>
        <translation>Ver mi carrito</translation>
    </message>
    <message>
        <source>My cart (%) article(s)</source>
        <translation>Mi carrito (%) artículo(s)</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>Añadir al carrito</translation>
    </message>
    <message>
        <source>Continue Shopping</source>
        <translation>Seguir comprando</translation>
    </message>
    <message>
        <source>This kind of payment is unavailable
(Php is not supported by this host)</source>
        <translation>Esta forma de pago no está disponible
(este alojamiento no admite PHP)</translation>
    </message>
    <message>
        <source>More product info link</source>
        <translation>Más información sobre este producto</translation>
    </message>
    <message>
        <source>Checkout order</source>
        <translation>Tramitar pedido</translation>
    </message>
    <message>
        <source>Please choose a country to deliver your order</source>
        <translation>Elige el país de entrega de tu pedido</translation>
    </message>
    <message>
        <source>Terms of sell</source>
        <translation>Condiciones de venta</translation>
    </message>
    <message>
        <source>Choose a type of payment</source>
        <translation>Elige una forma de pago</translation>
    </message>
    <message>
        <source>label_market_no_accept_terms</source>
        <translation>Acepta las condiciones de venta para hacer el pedido</translation>
    </message>
    <message>
        <source>Read terms</source>
        <translation>Leer las condiciones</translation>
    </message>
    <message>
        <source>label_market_type_payment_</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>label_market_type_payment_credit_card</source>
        <translation>Tarjeta de crédito</translation>
    </message>
    <message>
        <source>label_market_type_payment_BVR</source>
        <translation>Boleta de pago (BVR)</translation>
    </message>
    <message>
        <source>label_market_type_payment_check</source>
        <translation>Cheque</translation>
    </message>
    <message>
        <source>label_market_type_payment_paypal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>label_market_type_payment_wire</source>
        <translation>Transferencia bancaria</translation>
    </message>
    <message>
        <source>label_market_type_payment_pagseguro</source>
        <translation>PagSeguro</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>No articles in Card !</source>
        <translation>Tu carrito está vacío</translation>
    </message>
    <message>
        <source>Remove card item</source>
        <translation>Eliminar del carrito</translation>
    </message>
    <message>
        <source>Cart article</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Shipping amount</source>
        <translation>Gastos de envío</translation>
    </message>
    <message>
        <source>Tax included</source>
        <translation>IVA incluido</translation>
    </message>
    <message>
        <source>Extra Tax</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>You can insert special chars by right-clicking</source>
        <translation>Puedes insertar caracteres especiales haciendo clic con el botón derecho</translation>
    </message>
    <message>
        <source>Insert Character</source>
        <translation>Insertar carácter</translation>
    </message>
    <message>
        <source>Page Under construction</source>
        <translation>Página en construcción</translation>
    </message>
    <message>
        <source>TVA correction</source>
        <translation>Ajuste de IVA</translation>
    </message>
    <message>
        <source>Your browser can&apos;t support emarket features
Please use another recent browser</source>
        <translation>Tu navegador no admite las funciones de la tienda.
Utiliza otro navegador más reciente.</translation>
    </message>
    <message>
        <source>You can&apos;t use shopping card
Your browser doesnt accept cookies !</source>
        <translation>No puedes usar el carrito:
tu navegador no acepta cookies.</translation>
    </message>
    <message>
        <source>Your cookie session is full,you can&apos;t add more market items</source>
        <translation>Tu carrito está lleno: no se pueden añadir más artículos</translation>
    </message>
    <message>
        <source>Emarket not available with this quillora version</source>
        <translation>La tienda no está disponible con esta versión de Quillora</translation>
    </message>
    <message>
        <source>Tooltip:Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Tooltip:Zoom out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Tooltip:Display comment</source>
        <translation>Mostrar el comentario</translation>
    </message>
    <message>
        <source>Tooltip:Increase view</source>
        <translation>Vista más grande</translation>
    </message>
    <message>
        <source>Tooltip:Decrease view</source>
        <translation>Vista más pequeña</translation>
    </message>
    <message>
        <source>Tooltip:Prev page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Tooltip:Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Tooltip:Stop diapo</source>
        <translation>Detener la presentación</translation>
    </message>
    <message>
        <source>Tooltip:Start diapo</source>
        <translation>Iniciar la presentación</translation>
    </message>
    <message>
        <source>Tooltip:Back from fullpage</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>Error:Server connexion</source>
        <translation>Error: no se puede conectar con el servidor</translation>
    </message>
    <message>
        <source>Success:Mail sended</source>
        <translation>Tu mensaje se ha enviado</translation>
    </message>
    <message>
        <source>Error:No php on server</source>
        <translation>Error: este servidor no ejecuta PHP</translation>
    </message>
    <message>
        <source>Open image in your browser</source>
        <translation>Abrir la imagen en el navegador</translation>
    </message>
    <message>
        <source>Open url in your browser</source>
        <translation>Abrir la dirección en el navegador</translation>
    </message>
    <message>
        <source>click_here_to_open_link_in_window</source>
        <translation>Haz clic aquí para abrir el enlace en una ventana nueva</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>Type words with more characters</source>
        <translation>Escribe palabras más largas</translation>
    </message>
    <message>
        <source>Submit message</source>
        <translation>Enviar mensaje</translation>
    </message>
    <message>
        <source>label_message(s)</source>
        <translation>mensaje(s)</translation>
    </message>
    <message>
        <source>Send a message</source>
        <translation>Escribe un mensaje</translation>
    </message>
    <message>
        <source>Blog author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Blog url</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Blog comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Post message successfully</source>
        <translation>Tu mensaje se ha publicado</translation>
    </message>
    <message>
        <source>Operation not allowed in preview mode</source>
        <translation>Esta operación no está permitida en la vista previa</translation>
    </message>
    <message>
        <source>you have to configure SQL settings</source>
        <translation>Hay que configurar los ajustes de la base de datos</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Contraseña incorrecta: la página sigue cerrada. Vuelve a escribir la contraseña.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_REFUSED</source>
        <translation>No se ha aceptado este pedido: sus artículos, cantidades o importes no coinciden con los de la tienda. Vuelve a la tienda y haz el pedido de nuevo.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_NUMBER_USED</source>
        <translation>Este número de pedido ya se asignó a otro pedido, así que no se ha enviado nada. Vuelve a la tienda y haz el pedido de nuevo.</translation>
    </message>
    <message>
        <source>Too many posts, try again later</source>
        <translation>Se han enviado demasiados datos desde tu conexión en poco tiempo: inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Too many wrong passwords, seconds</source>
        <translation>Demasiadas contraseñas incorrectas: vuelve a intentarlo dentro de %1 segundos.</translation>
    </message>
    <message>
        <source>Too many wrong passwords, minutes</source>
        <translation>Demasiadas contraseñas incorrectas: vuelve a intentarlo dentro de %1 minutos.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_TOO_LARGE</source>
        <translation>No se ha aceptado este pedido: la tienda admite como máximo %1 unidades de un mismo artículo y %2 artículos por pedido. Vuelve a la tienda y pide menos.</translation>
    </message>
    <message>
        <source>Error:Field too long</source>
        <translation>Un campo contiene más texto del que admite este formulario: acórtalo.</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Imagen anterior</translation>
    </message>
    <message>
        <source>Picture viewer</source>
        <translation>Visor de imágenes</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Imagen %1 de %2</translation>
    </message>
    <message>
        <source>Comments are closed on this site.</source>
        <translation>Los comentarios están cerrados en este sitio.</translation>
    </message>
    <message>
        <source>Blog takes no more comments today</source>
        <translation>Este blog no admite más comentarios por hoy. Vuelva más tarde, por favor.</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Imagen siguiente</translation>
    </message>
    <message>
        <source>This promotional code is not valid</source>
        <translation>Este código promocional no es válido.</translation>
    </message>
    <message>
        <source>Your order has been sent</source>
        <translation>Tu pedido se ha enviado</translation>
    </message>
    <message>
        <source>Its order form opened in a new window: print it, or pay for it there.</source>
        <translation>La hoja de pedido se ha abierto en una ventana nueva: imprímela o paga el pedido desde allí.</translation>
    </message>
    <message>
        <source>Back to the form</source>
        <translation>Volver al formulario</translation>
    </message>
    <message>
        <source>Error:Field not valid text</source>
        <translation>Un campo contiene algo que no es texto: vuelve a escribirlo.</translation>
    </message>
    <message>
        <source>Please fill in this field: %1</source>
        <translation>Rellena este campo: %1</translation>
    </message>
    <message>
        <source>Please fill in every mandatory field.</source>
        <translation>Rellena todos los campos obligatorios.</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Elige tu país</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Site cannot take messages now</source>
        <translation>En este momento el sitio no puede recibir mensajes.</translation>
    </message>
    <message>
        <source>Site cannot take orders now</source>
        <translation>En este momento el sitio no puede recibir pedidos.</translation>
    </message>
    <message>
        <source>Site cannot take comments now</source>
        <translation>En este momento el sitio no puede recibir comentarios.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_NOT_SENT</source>
        <translation>Este pedido no se ha enviado a la tienda.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_REPEATED</source>
        <translation>Esta notificación repite otra anterior del mismo pedido.</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>No se ha enviado nada: el formulario está vacío.</translation>
    </message>
    <message>
        <source>Invalid email</source>
        <translation>Esta dirección de correo electrónico no es válida.</translation>
    </message>
    <message>
        <source>No email</source>
        <translation>Este formulario no tiene ninguna dirección a la que enviar los mensajes.</translation>
    </message>
    <message>
        <source>Mail not sent</source>
        <translation>No se ha podido enviar el mensaje. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Database error</source>
        <translation>En este momento no se pueden leer ni guardar los comentarios. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Invalid author</source>
        <translation>Indique su nombre: una línea de 100 caracteres como máximo.</translation>
    </message>
    <message>
        <source>Invalid blog</source>
        <translation>No se encuentra este blog.</translation>
    </message>
    <message>
        <source>Invalid message</source>
        <translation>Escriba un mensaje de 4000 caracteres como máximo.</translation>
    </message>
    <message>
        <source>Invalid url</source>
        <translation>Esta dirección web no es válida: empieza por http:// o https://.</translation>
    </message>
    <message>
        <source>Unknown action</source>
        <translation>No se entiende esta solicitud.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_NOT_SHOWN</source>
        <translation>No se puede mostrar este pedido.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_NOT_MAILED</source>
        <translation>No se ha podido avisar a la tienda de este pedido por correo electrónico: imprima esta página y envíela a la tienda.</translation>
    </message>
    <message>
        <source>PRINT_FORM_MAIL_PAYPAL</source>
        <translation>Para pagar su pedido %1 con PayPal, si aún no lo ha hecho, abra esta dirección:</translation>
    </message>
    <message>
        <source>New comment on the blog %1</source>
        <translation>Nuevo comentario en el blog %1</translation>
    </message>
    <message>
        <source>Messages the site did not mail you</source>
        <translation>Mensajes que el sitio no te ha enviado</translation>
    </message>
    <message>
        <source>Between %1 and %2 (UTC), %3 more messages and comments came to the site than it mails you in an hour (%4, %5 of them from one network).</source>
        <translation>Entre %1 y %2 (UTC), el sitio recibió %3 mensajes y comentarios más de los que te envía en una hora (%4, %5 de ellos desde una misma red).</translation>
    </message>
    <message>
        <source>%1 messages of the site&apos;s forms that it did not mail you follow; the comments were kept without a mail: the blog&apos;s administration page shows them.</source>
        <translation>Siguen los %1 mensajes de los formularios del sitio que no le envió; los comentarios se guardaron sin correo: la página de administración del blog los muestra.</translation>
    </message>
    <message>
        <source>%1 more messages could not be kept for you: each made room for a newer one, the oldest of the network that had sent the most. They came from %2.</source>
        <translation>No se pudieron guardar %1 mensajes más para usted: cada uno dejó sitio a uno más reciente, el más antiguo de la red que más había enviado. Venían de %2.</translation>
    </message>
    <message>
        <source>Message of %1 (UTC), from the network %2</source>
        <translation>Mensaje del %1 (UTC), de la red %2</translation>
    </message>
    <message>
        <source>%1 from other networks</source>
        <translation>%1 de otras redes</translation>
    </message>
    <message>
        <source>Add %1 to cart</source>
        <translation>Añadir %1 al carrito</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>desde %1</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Your browser does not support the audio tag.</source>
        <translation>Su navegador no puede reproducir este sonido.</translation>
    </message>
    <message>
        <source>Bad video parameter</source>
        <translation>Este vídeo no se puede mostrar.</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Opción %1</translation>
    </message>
    <message>
        <source>Adding to your cart</source>
        <translation>Añadiendo al carrito…</translation>
    </message>
    <message>
        <source>Adding %1 to your cart</source>
        <translation>Añadiendo %1 al carrito…</translation>
    </message>
    <message>
        <source>Taking you to the page you asked for</source>
        <translation>Le llevamos a la página que ha pedido…</translation>
    </message>
    <message>
        <source>Waiting for the page to finish loading</source>
        <translation>Esperando a que la página termine de cargar…</translation>
    </message>
    <message>
        <source>Error:Shop not loaded</source>
        <translation>No se pudo cargar la tienda.</translation>
    </message>
    <message>
        <source>Error:Album not loaded</source>
        <translation>No se pudo cargar el álbum de fotos.</translation>
    </message>
    <message>
        <source>Error:Search not loaded</source>
        <translation>No se pudo cargar la búsqueda.</translation>
    </message>
    <message>
        <source>Error:Checkout not loaded</source>
        <translation>No se pudo cargar el formulario de pedido.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>WebPagedata</name>
    <message>
        <source>ext-message:This page is protected
Please type your password</source>
        <translation>Esta página está protegida
Escribe tu contraseña</translation>
    </message>
    <message>
        <source>ext-message:This page cannot be opened: the web server gives this site&apos;s scripts no place to keep logins and password tries, so no password is checked.
If this is your site, the log of its publication tells you what to do.</source>
        <translation>No se puede abrir esta página: el servidor web no da a los scripts de este sitio ningún lugar donde guardar los inicios de sesión y los intentos de contraseña, así que no se comprueba ninguna contraseña.
Si este sitio es tuyo, el registro de su publicación te indica qué hacer.</translation>
    </message>
    <message>
        <source>ext-message:This page cannot be opened: every place where this site&apos;s scripts may keep logins and password tries holds something that is not the web server&apos;s own, so no password is checked.
If this is your site, the log of its publication tells you what to do.</source>
        <translation>No se puede abrir esta página: cada lugar donde los scripts de este sitio pueden guardar los inicios de sesión y los intentos de contraseña contiene algo que no es del propio servidor web, así que no se comprueba ninguna contraseña.
Si este sitio es tuyo, el registro de su publicación te indica qué hacer.</translation>
    </message>
    <message>
        <source>ext-message:This page cannot be opened at the moment: the web server cannot write where this site&apos;s scripts keep logins and password tries (its disk may be full), so no password is checked.
If this is your site, tell your host.</source>
        <translation>En este momento no se puede abrir esta página: el servidor web no puede escribir donde los scripts de este sitio guardan los inicios de sesión y los intentos de contraseña (puede que su disco esté lleno), así que no se comprueba ninguna contraseña.
Si este sitio es tuyo, avisa a tu proveedor de alojamiento.</translation>
    </message>
    <message>
        <source>ext-message:This page cannot be opened: the web server cannot read this site&apos;s records key, the file .htZuPrivateKey.php, which names the place where its scripts keep logins and password tries, so no password is checked.
If this is your site: where the file is missing from the site&apos;s folder on the server, publish the site again; where it is there, give it mode 0644 (0640 only where its group is the web server&apos;s).</source>
        <translation>No se puede abrir esta página: el servidor web no puede leer la clave de registros de este sitio, el archivo .htZuPrivateKey.php, que nombra el lugar donde sus scripts guardan los inicios de sesión y los intentos de contraseña, así que no se comprueba ninguna contraseña.
Si este sitio es tuyo: si el archivo falta en la carpeta del sitio en el servidor, vuelve a publicar el sitio; si está, dale el modo 0644 (0640 solo si su grupo es el del servidor web).</translation>
    </message>
    <message>
        <source>ext-message:Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>ext-message:Home page</source>
        <translation>Página de inicio</translation>
    </message>
</context>
</TS>
