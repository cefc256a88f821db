<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<!-- The Dutch texts of published pages: their messages, buttons and the protected pages' prompt. -->
<context>
    <name>WebCommonMessages</name>
    <message>
        <source>Pick up up in store</source>
        <translation>Afhalen in de winkel</translation>
    </message>
    <message>
        <source>This site is probably in a frame,Display problems can occur with IE9 you have to enabled Force IE8 rendering in ZU4 website properties</source>
        <translation>Deze site wordt waarschijnlijk in een frame getoond. In Internet Explorer 9 kunnen weergaveproblemen optreden: zet ‘IE8-weergave forceren’ aan in de eigenschappen van de site.</translation>
    </message>
    <message>
        <source>Open image link</source>
        <translation>Link van de afbeelding openen</translation>
    </message>
    <message>
        <source>My cart</source>
        <translation>Mijn winkelwagen</translation>
    </message>
    <message>
        <source>Delivering country</source>
        <translation>Land van levering</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Stock is limited to</source>
        <translation>Voorraad beperkt tot</translation>
    </message>
    <message>
        <source>Restocking in progress</source>
        <translation>Wordt aangevuld</translation>
    </message>
    <message>
        <source>In stock</source>
        <translation>Op voorraad</translation>
    </message>
    <message>
        <source>Sold out</source>
        <translation>Uitverkocht</translation>
    </message>
    <message>
        <source>Clear cart</source>
        <translation>Winkelwagen legen</translation>
    </message>
    <message>
        <source>You can clear your cart</source>
        <translation>Je kunt je winkelwagen legen</translation>
    </message>
    <message>
        <source>Go back to index</source>
        <translation>Terug naar de startpagina</translation>
    </message>
    <message>
        <source>Promotion</source>
        <translation>Korting</translation>
    </message>
    <message>
        <source>You have been redirected to the payment page</source>
        <translation>Je bent doorgestuurd naar de betaalpagina</translation>
    </message>
    <message>
        <source>Seller information</source>
        <translation>Gegevens van de verkoper</translation>
    </message>
    <message>
        <source>Bank account information</source>
        <translation>Bankgegevens</translation>
    </message>
    <message>
        <source>title email Order notification</source>
        <translation>Bestelling</translation>
    </message>
    <message>
        <source>PRINT_FORM_MAIN_TITLE</source>
        <translation>Bestelformulier</translation>
    </message>
    <message>
        <source>PRINT_FORM_PREFIXE_ORDER</source>
        <translation>Bestelnummer</translation>
    </message>
    <message>
        <source>PRINT_FORM_CARD_TITLE</source>
        <translation>Je winkelwagen</translation>
    </message>
    <message>
        <source>PRINT_FORM_LABEL_TYPE_PAYMENT</source>
        <translation>Betaalmethode</translation>
    </message>
    <message>
        <source>PRINT_FORM_MESSAGE_CHECK</source>
        <translation>Druk dit bestelformulier af en stuur het samen met je cheque naar ons op.</translation>
    </message>
    <message>
        <source>PRINT_FORM_MESSAGE_WIRE</source>
        <translation>Maak het bedrag over naar de bankrekening hieronder en vermeld daarbij het bestelnummer.</translation>
    </message>
    <message>
        <source>PRINT_FORM_TYPE_WIRE</source>
        <translation>Bankoverschrijving</translation>
    </message>
    <message>
        <source>PRINT_FORM_TYPE_CHECK</source>
        <translation>Cheque</translation>
    </message>
    <message>
        <source>PRINT_FORM_TYPE_CUSTOM</source>
        <translation>Andere betaalmethode</translation>
    </message>
    <message>
        <source>PRINT_FORM_LABEL_PRINT</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>PRINT_FORM_PAYPAL_CART_TITLE</source>
        <translation>PayPal-winkelwagen</translation>
    </message>
    <message>
        <source>PRINT_FORM_PROCESS_ORDER</source>
        <translation>Bestelling afronden</translation>
    </message>
    <message>
        <source>PRINT_FORM_LABEL_CHECKOUT_WARNING</source>
        <translation>Je bestelling is pas definitief zodra we de betaling hebben ontvangen.</translation>
    </message>
    <message>
        <source>label_market_accept_terms</source>
        <translation>Ik ga akkoord met de algemene voorwaarden</translation>
    </message>
    <message>
        <source>form-label-firstname</source>
        <translation>Voornaam</translation>
    </message>
    <message>
        <source>form-label-lastname</source>
        <translation>Achternaam</translation>
    </message>
    <message>
        <source>form-label-company</source>
        <translation>Bedrijf</translation>
    </message>
    <message>
        <source>form-label-fiscal_code</source>
        <translation>Fiscaal nummer</translation>
    </message>
    <message>
        <source>form-label-tva</source>
        <translation>Btw-nummer</translation>
    </message>
    <message>
        <source>form-label-code_promo</source>
        <translation>Kortingscode</translation>
    </message>
    <message>
        <source>form-label-country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>form-label-delivery</source>
        <translation>Levering</translation>
    </message>
    <message>
        <source>form-label-state</source>
        <translation>Provincie / regio</translation>
    </message>
    <message>
        <source>form-label-zip</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>form-label-city</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>form-label-phone</source>
        <translation>Telefoon</translation>
    </message>
    <message>
        <source>form-label-mobile_phone</source>
        <translation>Mobiel nummer</translation>
    </message>
    <message>
        <source>form-label-fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>form-label-email</source>
        <translation>E-mailadres</translation>
    </message>
    <message>
        <source>form-label-comment</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Shipping information</source>
        <translation>Verzendgegevens</translation>
    </message>
    <message>
        <source>Billing information</source>
        <translation>Factuurgegevens</translation>
    </message>
    <message>
        <source>Fill Deliver information below</source>
        <translation>Vul hieronder de leveringsgegevens in</translation>
    </message>
    <message>
        <source>Fill Billing information below</source>
        <translation>Vul hieronder de factuurgegevens in</translation>
    </message>
    <message>
        <source>Billing adress is the same</source>
        <translation>Factuuradres is hetzelfde als het afleveradres</translation>
    </message>
    <message>
        <source>Billing adress is different</source>
        <translation>Ander factuuradres</translation>
    </message>
    <message>
        <source>Email have to be filled in order to the form works correctly</source>
        <translation>Vul je e-mailadres in, anders werkt het formulier niet</translation>
    </message>
    <message>
        <source>No comments in this blog!</source>
        <translation>Nog geen reacties op deze blog!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Bestellen</translation>
    </message>
    <message>
        <source>All results</source>
        <translation>Alle resultaten</translation>
    </message>
    <message>
        <source>Pages results</source>
        <translation>Pagina&apos;s</translation>
    </message>
    <message>
        <source>Photos results</source>
        <translation>Foto&apos;s</translation>
    </message>
    <message>
        <source>Articles results</source>
        <translation>Artikelen</translation>
    </message>
    <message>
        <source>PrestaShop results</source>
        <translation>Producten uit de winkel</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Geen afbeelding</translation>
    </message>
    <message>
        <source>Go to Paypal site</source>
        <translation>Naar PayPal</translation>
    </message>
    <message>
        <source>You will be rediged to the paypal site to make the payment of your order %1 by clicking on the below button</source>
        <translation>Met de knop hieronder ga je naar PayPal om je bestelling %1 te betalen</translation>
    </message>
    <message>
        <source>Print your check order</source>
        <translation>Druk je bestelling af om per cheque te betalen</translation>
    </message>
    <message>
        <source>Print your order %1 and send us it with your check</source>
        <translation>Druk je bestelling %1 af en stuur die samen met je cheque naar ons op</translation>
    </message>
    <message>
        <source>Inform us of your wire order</source>
        <translation>Meld je overschrijving</translation>
    </message>
    <message>
        <source>inform us of your order by wire transfert by clicking on the below button,you will see also our bank account id</source>
        <translation>Meld je bestelling met betaling per overschrijving met de knop hieronder; je ziet dan ook onze bankgegevens</translation>
    </message>
    <message>
        <source>important:please indicate during wire transfert the order reference: %1</source>
        <translation>Belangrijk: vermeld de bestelreferentie %1 bij je overschrijving</translation>
    </message>
    <message>
        <source>Go to my card</source>
        <translation>Naar mijn winkelwagen</translation>
    </message>
    <message>
        <source>My cart (%) article(s)</source>
        <translation>Mijn winkelwagen (%) artikel(en)</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>In winkelwagen</translation>
    </message>
    <message>
        <source>Continue Shopping</source>
        <translation>Verder winkelen</translation>
    </message>
    <message>
        <source>This kind of payment is unavailable
(Php is not supported by this host)</source>
        <translation>Deze betaalmethode is niet beschikbaar
(deze hostingprovider ondersteunt geen PHP)</translation>
    </message>
    <message>
        <source>More product info link</source>
        <translation>Meer over dit product</translation>
    </message>
    <message>
        <source>Checkout order</source>
        <translation>Afrekenen</translation>
    </message>
    <message>
        <source>Please choose a country to deliver your order</source>
        <translation>Kies het land waar je bestelling naartoe gaat</translation>
    </message>
    <message>
        <source>Terms of sell</source>
        <translation>Algemene voorwaarden</translation>
    </message>
    <message>
        <source>Choose a type of payment</source>
        <translation>Kies een betaalmethode</translation>
    </message>
    <message>
        <source>label_market_no_accept_terms</source>
        <translation>Ga akkoord met de algemene voorwaarden om te bestellen</translation>
    </message>
    <message>
        <source>Read terms</source>
        <translation>Voorwaarden lezen</translation>
    </message>
    <message>
        <source>label_market_type_payment_</source>
        <translation>Betaling</translation>
    </message>
    <message>
        <source>label_market_type_payment_credit_card</source>
        <translation>Creditcard</translation>
    </message>
    <message>
        <source>label_market_type_payment_BVR</source>
        <translation>Stortingsformulier (BVR)</translation>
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
        <translation>Bankoverschrijving</translation>
    </message>
    <message>
        <source>label_market_type_payment_pagseguro</source>
        <translation>PagSeguro</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prijs</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>No articles in Card !</source>
        <translation>Je winkelwagen is leeg</translation>
    </message>
    <message>
        <source>Remove card item</source>
        <translation>Uit winkelwagen verwijderen</translation>
    </message>
    <message>
        <source>Cart article</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Subtotaal</translation>
    </message>
    <message>
        <source>Shipping amount</source>
        <translation>Verzendkosten</translation>
    </message>
    <message>
        <source>Tax included</source>
        <translation>Incl. btw</translation>
    </message>
    <message>
        <source>Extra Tax</source>
        <translation>Btw</translation>
    </message>
    <message>
        <source>You can insert special chars by right-clicking</source>
        <translation>Met de rechtermuisknop kun je speciale tekens invoegen</translation>
    </message>
    <message>
        <source>Insert Character</source>
        <translation>Teken invoegen</translation>
    </message>
    <message>
        <source>Page Under construction</source>
        <translation>Pagina in aanbouw</translation>
    </message>
    <message>
        <source>TVA correction</source>
        <translation>Btw-correctie</translation>
    </message>
    <message>
        <source>Your browser can&apos;t support emarket features
Please use another recent browser</source>
        <translation>Je browser ondersteunt de functies van de winkel niet.
Gebruik een andere, recente browser.</translation>
    </message>
    <message>
        <source>You can&apos;t use shopping card
Your browser doesnt accept cookies !</source>
        <translation>Je kunt de winkelwagen niet gebruiken:
je browser accepteert geen cookies.</translation>
    </message>
    <message>
        <source>Your cookie session is full,you can&apos;t add more market items</source>
        <translation>Je winkelwagen is vol: er kunnen geen artikelen meer bij</translation>
    </message>
    <message>
        <source>Emarket not available with this quillora version</source>
        <translation>De winkel is niet beschikbaar met deze versie van Quillora</translation>
    </message>
    <message>
        <source>Tooltip:Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Tooltip:Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Tooltip:Display comment</source>
        <translation>Bijschrift tonen</translation>
    </message>
    <message>
        <source>Tooltip:Increase view</source>
        <translation>Grotere weergave</translation>
    </message>
    <message>
        <source>Tooltip:Decrease view</source>
        <translation>Kleinere weergave</translation>
    </message>
    <message>
        <source>Tooltip:Prev page</source>
        <translation>Vorige pagina</translation>
    </message>
    <message>
        <source>Tooltip:Next page</source>
        <translation>Volgende pagina</translation>
    </message>
    <message>
        <source>Tooltip:Stop diapo</source>
        <translation>Diavoorstelling stoppen</translation>
    </message>
    <message>
        <source>Tooltip:Start diapo</source>
        <translation>Diavoorstelling starten</translation>
    </message>
    <message>
        <source>Tooltip:Back from fullpage</source>
        <translation>Volledig scherm sluiten</translation>
    </message>
    <message>
        <source>Error:Server connexion</source>
        <translation>Fout: de server is niet bereikbaar</translation>
    </message>
    <message>
        <source>Success:Mail sended</source>
        <translation>Je bericht is verstuurd</translation>
    </message>
    <message>
        <source>Error:No php on server</source>
        <translation>Fout: deze server voert geen PHP uit</translation>
    </message>
    <message>
        <source>Open image in your browser</source>
        <translation>Afbeelding openen in je browser</translation>
    </message>
    <message>
        <source>Open url in your browser</source>
        <translation>Adres openen in je browser</translation>
    </message>
    <message>
        <source>click_here_to_open_link_in_window</source>
        <translation>Klik hier om de link in een nieuw venster te openen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Zoekresultaten</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Geen resultaten</translation>
    </message>
    <message>
        <source>Type words with more characters</source>
        <translation>Typ langere woorden</translation>
    </message>
    <message>
        <source>Submit message</source>
        <translation>Bericht versturen</translation>
    </message>
    <message>
        <source>label_message(s)</source>
        <translation>bericht(en)</translation>
    </message>
    <message>
        <source>Send a message</source>
        <translation>Schrijf een bericht</translation>
    </message>
    <message>
        <source>Blog author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Blog url</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Blog comment</source>
        <translation>Reactie</translation>
    </message>
    <message>
        <source>Post message successfully</source>
        <translation>Je bericht is geplaatst</translation>
    </message>
    <message>
        <source>Operation not allowed in preview mode</source>
        <translation>Deze handeling is niet toegestaan in het voorbeeld</translation>
    </message>
    <message>
        <source>you have to configure SQL settings</source>
        <translation>De database-instellingen moeten worden geconfigureerd</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Onjuist wachtwoord: de pagina blijft gesloten. Typ het wachtwoord opnieuw.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_REFUSED</source>
        <translation>Deze bestelling is niet aangenomen: de artikelen, aantallen of bedragen komen niet overeen met die van de winkel. Ga terug naar de winkel en bestel opnieuw.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_NUMBER_USED</source>
        <translation>Dit bestelnummer is al aan een andere bestelling gegeven, dus er is niets verstuurd. Ga terug naar de winkel en bestel opnieuw.</translation>
    </message>
    <message>
        <source>Too many posts, try again later</source>
        <translation>Er is in korte tijd te veel verstuurd vanaf je verbinding: probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Too many wrong passwords, seconds</source>
        <translation>Te veel onjuiste wachtwoorden: probeer het over %1 seconden opnieuw.</translation>
    </message>
    <message>
        <source>Too many wrong passwords, minutes</source>
        <translation>Te veel onjuiste wachtwoorden: probeer het over %1 minuten opnieuw.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_TOO_LARGE</source>
        <translation>Deze bestelling is niet aangenomen: de winkel neemt hoogstens %1 stuks van één artikel en %2 artikelen per bestelling aan. Ga terug naar de winkel en bestel minder.</translation>
    </message>
    <message>
        <source>Error:Field too long</source>
        <translation>Een veld bevat meer tekst dan dit formulier aanneemt: maak het korter.</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Vorige afbeelding</translation>
    </message>
    <message>
        <source>Picture viewer</source>
        <translation>Afbeeldingsviewer</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Afbeelding %1 van %2</translation>
    </message>
    <message>
        <source>Comments are closed on this site.</source>
        <translation>Reageren is op deze site gesloten.</translation>
    </message>
    <message>
        <source>Blog takes no more comments today</source>
        <translation>Deze blog neemt vandaag geen reacties meer aan. Kom later terug.</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Volgende afbeelding</translation>
    </message>
    <message>
        <source>This promotional code is not valid</source>
        <translation>Deze kortingscode is ongeldig.</translation>
    </message>
    <message>
        <source>Your order has been sent</source>
        <translation>Je bestelling is verstuurd</translation>
    </message>
    <message>
        <source>Its order form opened in a new window: print it, or pay for it there.</source>
        <translation>Het bestelformulier is in een nieuw venster geopend: druk het daar af of betaal daar je bestelling.</translation>
    </message>
    <message>
        <source>Back to the form</source>
        <translation>Terug naar het formulier</translation>
    </message>
    <message>
        <source>Error:Field not valid text</source>
        <translation>Een veld bevat iets anders dan tekst: typ het opnieuw.</translation>
    </message>
    <message>
        <source>Please fill in this field: %1</source>
        <translation>Vul dit veld in: %1</translation>
    </message>
    <message>
        <source>Please fill in every mandatory field.</source>
        <translation>Vul alle verplichte velden in.</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Kies je land</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Versturen</translation>
    </message>
    <message>
        <source>Site cannot take messages now</source>
        <translation>Deze site kan op dit moment geen berichten ontvangen.</translation>
    </message>
    <message>
        <source>Site cannot take orders now</source>
        <translation>Deze site kan op dit moment geen bestellingen ontvangen.</translation>
    </message>
    <message>
        <source>Site cannot take comments now</source>
        <translation>Deze site kan op dit moment geen reacties ontvangen.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_NOT_SENT</source>
        <translation>Deze bestelling is niet naar de winkel verstuurd.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_REPEATED</source>
        <translation>Deze melding herhaalt een eerdere melding van dezelfde bestelling.</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>Er is niets verzonden: het formulier is leeg.</translation>
    </message>
    <message>
        <source>Invalid email</source>
        <translation>Dit e-mailadres is niet geldig.</translation>
    </message>
    <message>
        <source>No email</source>
        <translation>Dit formulier heeft geen adres om berichten naar te sturen.</translation>
    </message>
    <message>
        <source>Mail not sent</source>
        <translation>Het bericht kon niet worden verzonden. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Database error</source>
        <translation>De reacties kunnen op dit moment niet worden gelezen of bewaard. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Invalid author</source>
        <translation>Vul uw naam in: één regel van hoogstens 100 tekens.</translation>
    </message>
    <message>
        <source>Invalid blog</source>
        <translation>Deze blog is niet gevonden.</translation>
    </message>
    <message>
        <source>Invalid message</source>
        <translation>Schrijf een bericht van hoogstens 4000 tekens.</translation>
    </message>
    <message>
        <source>Invalid url</source>
        <translation>Dit webadres is niet geldig: het begint met http:// of https://.</translation>
    </message>
    <message>
        <source>Unknown action</source>
        <translation>Dit verzoek wordt niet begrepen.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_NOT_SHOWN</source>
        <translation>Deze bestelling kan niet worden getoond.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_NOT_MAILED</source>
        <translation>De winkel kon niet per e-mail over deze bestelling worden ingelicht: druk deze pagina af en stuur ze naar de winkel.</translation>
    </message>
    <message>
        <source>PRINT_FORM_MAIL_PAYPAL</source>
        <translation>Om uw bestelling %1 met PayPal te betalen, als u dat nog niet hebt gedaan, opent u dit adres:</translation>
    </message>
    <message>
        <source>New comment on the blog %1</source>
        <translation>Nieuwe reactie op de blog %1</translation>
    </message>
    <message>
        <source>Messages the site did not mail you</source>
        <translation>Berichten die de site je niet heeft gestuurd</translation>
    </message>
    <message>
        <source>Between %1 and %2 (UTC), %3 more messages and comments came to the site than it mails you in an hour (%4, %5 of them from one network).</source>
        <translation>Tussen %1 en %2 (UTC) kwamen er %3 berichten en reacties meer binnen dan de site je in een uur stuurt (%4, waarvan %5 uit één netwerk).</translation>
    </message>
    <message>
        <source>%1 messages of the site&apos;s forms that it did not mail you follow; the comments were kept without a mail: the blog&apos;s administration page shows them.</source>
        <translation>Hieronder volgen de %1 berichten van de formulieren van de site die u niet zijn gemaild; de reacties zijn zonder e-mail bewaard: de beheerpagina van het blog toont ze.</translation>
    </message>
    <message>
        <source>%1 more messages could not be kept for you: each made room for a newer one, the oldest of the network that had sent the most. They came from %2.</source>
        <translation>%1 berichten meer konden niet voor u worden bewaard: elk maakte plaats voor een nieuwer, het oudste van het netwerk dat het meest had gestuurd. Ze kwamen van %2.</translation>
    </message>
    <message>
        <source>Message of %1 (UTC), from the network %2</source>
        <translation>Bericht van %1 (UTC), uit het netwerk %2</translation>
    </message>
    <message>
        <source>%1 from other networks</source>
        <translation>%1 van andere netwerken</translation>
    </message>
    <message>
        <source>Add %1 to cart</source>
        <translation>%1 in winkelwagen</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>vanaf %1</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Your browser does not support the audio tag.</source>
        <translation>Uw browser kan dit geluid niet afspelen.</translation>
    </message>
    <message>
        <source>Bad video parameter</source>
        <translation>Deze video kan niet worden getoond.</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Optie %1</translation>
    </message>
    <message>
        <source>Adding to your cart</source>
        <translation>Wordt in de winkelwagen gelegd…</translation>
    </message>
    <message>
        <source>Adding %1 to your cart</source>
        <translation>%1 wordt in de winkelwagen gelegd…</translation>
    </message>
    <message>
        <source>Taking you to the page you asked for</source>
        <translation>U gaat naar de gevraagde pagina…</translation>
    </message>
    <message>
        <source>Waiting for the page to finish loading</source>
        <translation>Wachten tot de pagina klaar is met laden…</translation>
    </message>
    <message>
        <source>Error:Shop not loaded</source>
        <translation>De winkel kon niet worden geladen.</translation>
    </message>
    <message>
        <source>Error:Album not loaded</source>
        <translation>Het fotoalbum kon niet worden geladen.</translation>
    </message>
    <message>
        <source>Error:Search not loaded</source>
        <translation>De zoekfunctie kon niet worden geladen.</translation>
    </message>
    <message>
        <source>Error:Checkout not loaded</source>
        <translation>Het bestelformulier kon niet worden geladen.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
</context>
<context>
    <name>WebPagedata</name>
    <message>
        <source>ext-message:This page is protected
Please type your password</source>
        <translation>Deze pagina is beveiligd
Voer je wachtwoord in</translation>
    </message>
    <message>
        <source>ext-message:This page cannot be opened: the web server gives this site&apos;s scripts no place to keep logins and password tries, so no password is checked.
If this is your site, the log of its publication tells you what to do.</source>
        <translation>Deze pagina kan niet worden geopend: de webserver geeft de scripts van deze site geen plek om aanmeldingen en wachtwoordpogingen te bewaren, dus er wordt geen wachtwoord gecontroleerd.
Als dit je site is, staat in het logboek van de publicatie wat je moet doen.</translation>
    </message>
    <message>
        <source>ext-message:This page cannot be opened: every place where this site&apos;s scripts may keep logins and password tries holds something that is not the web server&apos;s own, so no password is checked.
If this is your site, the log of its publication tells you what to do.</source>
        <translation>Deze pagina kan niet worden geopend: elke plek waar de scripts van deze site aanmeldingen en wachtwoordpogingen mogen bewaren, bevat iets wat niet van de webserver zelf is, dus er wordt geen wachtwoord gecontroleerd.
Als dit je site is, staat in het logboek van de publicatie wat je moet doen.</translation>
    </message>
    <message>
        <source>ext-message:This page cannot be opened at the moment: the web server cannot write where this site&apos;s scripts keep logins and password tries (its disk may be full), so no password is checked.
If this is your site, tell your host.</source>
        <translation>Deze pagina kan op dit moment niet worden geopend: de webserver kan niet schrijven waar de scripts van deze site aanmeldingen en wachtwoordpogingen bewaren (misschien is de schijf vol), dus er wordt geen wachtwoord gecontroleerd.
Als dit je site is, laat het dan je hostingprovider weten.</translation>
    </message>
    <message>
        <source>ext-message:This page cannot be opened: the web server cannot read this site&apos;s records key, the file .htZuPrivateKey.php, which names the place where its scripts keep logins and password tries, so no password is checked.
If this is your site: where the file is missing from the site&apos;s folder on the server, publish the site again; where it is there, give it mode 0644 (0640 only where its group is the web server&apos;s).</source>
        <translation>Deze pagina kan niet worden geopend: de webserver kan de gegevenssleutel van deze site, het bestand .htZuPrivateKey.php, niet lezen; die benoemt de plek waar de scripts van de site aanmeldingen en wachtwoordpogingen bewaren, dus er wordt geen wachtwoord gecontroleerd.
Als dit je site is: ontbreekt het bestand in de map van de site op de server, publiceer de site dan opnieuw; staat het er, geef het dan modus 0644 (0640 alleen als de groep ervan die van de webserver is).</translation>
    </message>
    <message>
        <source>ext-message:Log out</source>
        <translation>Uitloggen</translation>
    </message>
    <message>
        <source>ext-message:Home page</source>
        <translation>Startpagina</translation>
    </message>
</context>
</TS>
