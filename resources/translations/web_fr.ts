<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<!-- The French texts of published pages: their messages, buttons and the protected pages' prompt. -->
<context>
    <name>WebCommonMessages</name>
    <message>
        <source>Pick up up in store</source>
        <translation>Retrait en magasin</translation>
    </message>
    <message>
        <source>This site is probably in a frame,Display problems can occur with IE9 you have to enabled Force IE8 rendering in ZU4 website properties</source>
        <translation>Ce site est probablement affiché dans un cadre. Des problèmes d&apos;affichage peuvent survenir avec Internet Explorer 9 : activez « Forcer le rendu IE8 » dans les propriétés du site.</translation>
    </message>
    <message>
        <source>Open image link</source>
        <translation>Ouvrir le lien de l&apos;image</translation>
    </message>
    <message>
        <source>My cart</source>
        <translation>Mon panier</translation>
    </message>
    <message>
        <source>Delivering country</source>
        <translation>Pays de livraison</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Stock is limited to</source>
        <translation>Stock limité à</translation>
    </message>
    <message>
        <source>Restocking in progress</source>
        <translation>Réapprovisionnement en cours</translation>
    </message>
    <message>
        <source>In stock</source>
        <translation>En stock</translation>
    </message>
    <message>
        <source>Sold out</source>
        <translation>Épuisé</translation>
    </message>
    <message>
        <source>Clear cart</source>
        <translation>Vider le panier</translation>
    </message>
    <message>
        <source>You can clear your cart</source>
        <translation>Vous pouvez vider votre panier</translation>
    </message>
    <message>
        <source>Go back to index</source>
        <translation>Retour à l&apos;accueil</translation>
    </message>
    <message>
        <source>Promotion</source>
        <translation>Réduction</translation>
    </message>
    <message>
        <source>You have been redirected to the payment page</source>
        <translation>Vous avez été redirigé vers la page de paiement</translation>
    </message>
    <message>
        <source>Seller information</source>
        <translation>Informations sur le vendeur</translation>
    </message>
    <message>
        <source>Bank account information</source>
        <translation>Coordonnées bancaires</translation>
    </message>
    <message>
        <source>title email Order notification</source>
        <translation>Avis de commande</translation>
    </message>
    <message>
        <source>PRINT_FORM_MAIN_TITLE</source>
        <translation>Bon de commande</translation>
    </message>
    <message>
        <source>PRINT_FORM_PREFIXE_ORDER</source>
        <translation>Numéro de commande</translation>
    </message>
    <message>
        <source>PRINT_FORM_CARD_TITLE</source>
        <translation>Votre panier</translation>
    </message>
    <message>
        <source>PRINT_FORM_LABEL_TYPE_PAYMENT</source>
        <translation>Mode de paiement</translation>
    </message>
    <message>
        <source>PRINT_FORM_MESSAGE_CHECK</source>
        <translation>Veuillez imprimer ce bon de commande et nous l&apos;envoyer avec votre chèque.</translation>
    </message>
    <message>
        <source>PRINT_FORM_MESSAGE_WIRE</source>
        <translation>Veuillez effectuer votre virement sur le compte bancaire ci-dessous en indiquant le numéro de commande.</translation>
    </message>
    <message>
        <source>PRINT_FORM_TYPE_WIRE</source>
        <translation>Virement bancaire</translation>
    </message>
    <message>
        <source>PRINT_FORM_TYPE_CHECK</source>
        <translation>Chèque</translation>
    </message>
    <message>
        <source>PRINT_FORM_TYPE_CUSTOM</source>
        <translation>Autre paiement</translation>
    </message>
    <message>
        <source>PRINT_FORM_LABEL_PRINT</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>PRINT_FORM_PAYPAL_CART_TITLE</source>
        <translation>Panier PayPal</translation>
    </message>
    <message>
        <source>PRINT_FORM_PROCESS_ORDER</source>
        <translation>Valider la commande</translation>
    </message>
    <message>
        <source>PRINT_FORM_LABEL_CHECKOUT_WARNING</source>
        <translation>Votre commande n&apos;est définitive qu&apos;à réception du paiement.</translation>
    </message>
    <message>
        <source>label_market_accept_terms</source>
        <translation>J&apos;accepte les conditions de vente</translation>
    </message>
    <message>
        <source>form-label-firstname</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>form-label-lastname</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>form-label-company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>form-label-fiscal_code</source>
        <translation>Code fiscal</translation>
    </message>
    <message>
        <source>form-label-tva</source>
        <translation>Numéro de TVA</translation>
    </message>
    <message>
        <source>form-label-code_promo</source>
        <translation>Code promotionnel</translation>
    </message>
    <message>
        <source>form-label-country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>form-label-delivery</source>
        <translation>Livraison</translation>
    </message>
    <message>
        <source>form-label-state</source>
        <translation>État / région</translation>
    </message>
    <message>
        <source>form-label-zip</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>form-label-city</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>form-label-phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>form-label-mobile_phone</source>
        <translation>Téléphone portable</translation>
    </message>
    <message>
        <source>form-label-fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>form-label-email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>form-label-comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Shipping information</source>
        <translation>Livraison</translation>
    </message>
    <message>
        <source>Billing information</source>
        <translation>Facturation</translation>
    </message>
    <message>
        <source>Fill Deliver information below</source>
        <translation>Indiquez ci-dessous les informations de livraison</translation>
    </message>
    <message>
        <source>Fill Billing information below</source>
        <translation>Indiquez ci-dessous les informations de facturation</translation>
    </message>
    <message>
        <source>Billing adress is the same</source>
        <translation>L&apos;adresse de facturation est la même</translation>
    </message>
    <message>
        <source>Billing adress is different</source>
        <translation>L&apos;adresse de facturation est différente</translation>
    </message>
    <message>
        <source>Email have to be filled in order to the form works correctly</source>
        <translation>L&apos;adresse e-mail doit être remplie pour que le formulaire fonctionne</translation>
    </message>
    <message>
        <source>No comments in this blog!</source>
        <translation>Aucun commentaire dans ce blog !</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Commander</translation>
    </message>
    <message>
        <source>All results</source>
        <translation>Tous les résultats</translation>
    </message>
    <message>
        <source>Pages results</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Photos results</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Articles results</source>
        <translation>Articles</translation>
    </message>
    <message>
        <source>PrestaShop results</source>
        <translation>Produits de la boutique</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Pas d&apos;image</translation>
    </message>
    <message>
        <source>Go to Paypal site</source>
        <translation>Aller sur le site PayPal</translation>
    </message>
    <message>
        <source>You will be rediged to the paypal site to make the payment of your order %1 by clicking on the below button</source>
        <translation>En cliquant sur le bouton ci-dessous, vous serez redirigé vers le site PayPal pour payer votre commande %1</translation>
    </message>
    <message>
        <source>Print your check order</source>
        <translation>Imprimez votre commande pour un paiement par chèque</translation>
    </message>
    <message>
        <source>Print your order %1 and send us it with your check</source>
        <translation>Imprimez votre commande %1 et envoyez-la-nous avec votre chèque</translation>
    </message>
    <message>
        <source>Inform us of your wire order</source>
        <translation>Informez-nous de votre virement</translation>
    </message>
    <message>
        <source>inform us of your order by wire transfert by clicking on the below button,you will see also our bank account id</source>
        <translation>Informez-nous de votre commande payée par virement en cliquant sur le bouton ci-dessous ; vous verrez aussi nos coordonnées bancaires</translation>
    </message>
    <message>
        <source>important:please indicate during wire transfert the order reference: %1</source>
        <translation>Important : veuillez indiquer la référence de commande %1 avec votre virement</translation>
    </message>
    <message>
        <source>Go to my card</source>
        <translation>Voir mon panier</translation>
    </message>
    <message>
        <source>My cart (%) article(s)</source>
        <translation>Mon panier (%) article(s)</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>Ajouter au panier</translation>
    </message>
    <message>
        <source>Continue Shopping</source>
        <translation>Continuer mes achats</translation>
    </message>
    <message>
        <source>This kind of payment is unavailable
(Php is not supported by this host)</source>
        <translation>Ce mode de paiement n&apos;est pas disponible
(cet hébergeur ne prend pas PHP en charge)</translation>
    </message>
    <message>
        <source>More product info link</source>
        <translation>En savoir plus sur ce produit</translation>
    </message>
    <message>
        <source>Checkout order</source>
        <translation>Passer la commande</translation>
    </message>
    <message>
        <source>Please choose a country to deliver your order</source>
        <translation>Veuillez choisir le pays de livraison de votre commande</translation>
    </message>
    <message>
        <source>Terms of sell</source>
        <translation>Conditions de vente</translation>
    </message>
    <message>
        <source>Choose a type of payment</source>
        <translation>Choisissez un mode de paiement</translation>
    </message>
    <message>
        <source>label_market_no_accept_terms</source>
        <translation>Veuillez accepter les conditions de vente pour commander</translation>
    </message>
    <message>
        <source>Read terms</source>
        <translation>Lire les conditions</translation>
    </message>
    <message>
        <source>label_market_type_payment_</source>
        <translation>Paiement</translation>
    </message>
    <message>
        <source>label_market_type_payment_credit_card</source>
        <translation>Carte bancaire</translation>
    </message>
    <message>
        <source>label_market_type_payment_BVR</source>
        <translation>Bulletin de versement (BVR)</translation>
    </message>
    <message>
        <source>label_market_type_payment_check</source>
        <translation>Chèque</translation>
    </message>
    <message>
        <source>label_market_type_payment_paypal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>label_market_type_payment_wire</source>
        <translation>Virement bancaire</translation>
    </message>
    <message>
        <source>label_market_type_payment_pagseguro</source>
        <translation>PagSeguro</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>No articles in Card !</source>
        <translation>Votre panier est vide</translation>
    </message>
    <message>
        <source>Remove card item</source>
        <translation>Retirer du panier</translation>
    </message>
    <message>
        <source>Cart article</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Sous-total</translation>
    </message>
    <message>
        <source>Shipping amount</source>
        <translation>Frais de port</translation>
    </message>
    <message>
        <source>Tax included</source>
        <translation>TTC</translation>
    </message>
    <message>
        <source>Extra Tax</source>
        <translation>Taxe</translation>
    </message>
    <message>
        <source>You can insert special chars by right-clicking</source>
        <translation>Vous pouvez insérer des caractères spéciaux par un clic droit</translation>
    </message>
    <message>
        <source>Insert Character</source>
        <translation>Insérer un caractère</translation>
    </message>
    <message>
        <source>Page Under construction</source>
        <translation>Page en construction</translation>
    </message>
    <message>
        <source>TVA correction</source>
        <translation>Ajustement de TVA</translation>
    </message>
    <message>
        <source>Your browser can&apos;t support emarket features
Please use another recent browser</source>
        <translation>Votre navigateur ne prend pas en charge les fonctions de la boutique.
Veuillez utiliser un autre navigateur, récent.</translation>
    </message>
    <message>
        <source>You can&apos;t use shopping card
Your browser doesnt accept cookies !</source>
        <translation>Vous ne pouvez pas utiliser le panier :
votre navigateur n&apos;accepte pas les cookies.</translation>
    </message>
    <message>
        <source>Your cookie session is full,you can&apos;t add more market items</source>
        <translation>Votre panier est plein : aucun autre article ne peut être ajouté</translation>
    </message>
    <message>
        <source>Emarket not available with this quillora version</source>
        <translation>La boutique n&apos;est pas disponible avec cette version de Quillora</translation>
    </message>
    <message>
        <source>Tooltip:Zoom in</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Tooltip:Zoom out</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Tooltip:Display comment</source>
        <translation>Afficher le commentaire</translation>
    </message>
    <message>
        <source>Tooltip:Increase view</source>
        <translation>Vue plus grande</translation>
    </message>
    <message>
        <source>Tooltip:Decrease view</source>
        <translation>Vue plus petite</translation>
    </message>
    <message>
        <source>Tooltip:Prev page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Tooltip:Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Tooltip:Stop diapo</source>
        <translation>Arrêter le diaporama</translation>
    </message>
    <message>
        <source>Tooltip:Start diapo</source>
        <translation>Lancer le diaporama</translation>
    </message>
    <message>
        <source>Tooltip:Back from fullpage</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Error:Server connexion</source>
        <translation>Erreur : le serveur ne répond pas</translation>
    </message>
    <message>
        <source>Success:Mail sended</source>
        <translation>Votre message a été envoyé</translation>
    </message>
    <message>
        <source>Error:No php on server</source>
        <translation>Erreur : ce serveur n&apos;exécute pas PHP</translation>
    </message>
    <message>
        <source>Open image in your browser</source>
        <translation>Ouvrir l&apos;image dans votre navigateur</translation>
    </message>
    <message>
        <source>Open url in your browser</source>
        <translation>Ouvrir l&apos;adresse dans votre navigateur</translation>
    </message>
    <message>
        <source>click_here_to_open_link_in_window</source>
        <translation>Cliquez ici pour ouvrir le lien dans une nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Type words with more characters</source>
        <translation>Saisissez des mots plus longs</translation>
    </message>
    <message>
        <source>Submit message</source>
        <translation>Envoyer le message</translation>
    </message>
    <message>
        <source>label_message(s)</source>
        <translation>message(s)</translation>
    </message>
    <message>
        <source>Send a message</source>
        <translation>Écrire un message</translation>
    </message>
    <message>
        <source>Blog author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Blog url</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Blog comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Post message successfully</source>
        <translation>Votre message a été publié</translation>
    </message>
    <message>
        <source>Operation not allowed in preview mode</source>
        <translation>Cette opération n&apos;est pas permise dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>you have to configure SQL settings</source>
        <translation>Les réglages de la base de données doivent être configurés</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Mot de passe erroné : la page reste fermée. Saisissez à nouveau le mot de passe.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_REFUSED</source>
        <translation>Cette commande n&apos;a pas été prise : ses articles, quantités ou montants ne correspondent pas à ceux de la boutique. Veuillez retourner à la boutique et commander à nouveau.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_NUMBER_USED</source>
        <translation>Ce numéro de commande a déjà été donné à une autre commande : rien n&apos;a été envoyé. Veuillez retourner à la boutique et commander à nouveau.</translation>
    </message>
    <message>
        <source>Too many posts, try again later</source>
        <translation>Trop d’envois depuis votre connexion en peu de temps : veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Too many wrong passwords, seconds</source>
        <translation>Trop de mots de passe erronés : réessayez dans %1 secondes.</translation>
    </message>
    <message>
        <source>Too many wrong passwords, minutes</source>
        <translation>Trop de mots de passe erronés : réessayez dans %1 minutes.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_TOO_LARGE</source>
        <translation>Cette commande n&apos;a pas été prise : la boutique prend au plus %1 d&apos;un même article et %2 articles par commande. Revenez à la boutique et commandez moins.</translation>
    </message>
    <message>
        <source>Error:Field too long</source>
        <translation>Un champ contient plus de texte que ce formulaire n&apos;en accepte : raccourcissez-le.</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <source>Picture viewer</source>
        <translation>Visionneuse d’images</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Image %1 sur %2</translation>
    </message>
    <message>
        <source>Comments are closed on this site.</source>
        <translation>Les commentaires sont fermés sur ce site.</translation>
    </message>
    <message>
        <source>Blog takes no more comments today</source>
        <translation>Ce blog ne prend plus de commentaires aujourd’hui. Merci de revenir plus tard.</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>This promotional code is not valid</source>
        <translation>Ce code promotionnel n&apos;est pas valable</translation>
    </message>
    <message>
        <source>Your order has been sent</source>
        <translation>Votre commande a été envoyée</translation>
    </message>
    <message>
        <source>Its order form opened in a new window: print it, or pay for it there.</source>
        <translation>Son bon de commande s&apos;est ouvert dans une nouvelle fenêtre : imprimez-le ou réglez votre commande depuis celle-ci.</translation>
    </message>
    <message>
        <source>Back to the form</source>
        <translation>Retour au formulaire</translation>
    </message>
    <message>
        <source>Error:Field not valid text</source>
        <translation>Un champ contient autre chose que du texte : veuillez le saisir à nouveau.</translation>
    </message>
    <message>
        <source>Please fill in this field: %1</source>
        <translation>Veuillez remplir ce champ : %1</translation>
    </message>
    <message>
        <source>Please fill in every mandatory field.</source>
        <translation>Veuillez remplir tous les champs obligatoires.</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Choisissez votre pays</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Site cannot take messages now</source>
        <translation>Ce site ne peut pas recevoir de messages pour le moment.</translation>
    </message>
    <message>
        <source>Site cannot take orders now</source>
        <translation>Ce site ne peut pas recevoir de commandes pour le moment.</translation>
    </message>
    <message>
        <source>Site cannot take comments now</source>
        <translation>Ce site ne peut pas recevoir de commentaires pour le moment.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_NOT_SENT</source>
        <translation>Cette commande n&apos;a pas été envoyée à la boutique.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_REPEATED</source>
        <translation>Cette notification répète une notification antérieure de la même commande.</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>Rien n’a été envoyé : le formulaire est vide.</translation>
    </message>
    <message>
        <source>Invalid email</source>
        <translation>Cette adresse e-mail n’est pas valide.</translation>
    </message>
    <message>
        <source>No email</source>
        <translation>Ce formulaire n’a pas d’adresse à laquelle envoyer les messages.</translation>
    </message>
    <message>
        <source>Mail not sent</source>
        <translation>Le message n’a pas pu être envoyé. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Database error</source>
        <translation>Les commentaires ne peuvent pas être lus ni enregistrés pour le moment. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Invalid author</source>
        <translation>Veuillez indiquer votre nom : une ligne de 100 caractères au plus.</translation>
    </message>
    <message>
        <source>Invalid blog</source>
        <translation>Ce blog est introuvable.</translation>
    </message>
    <message>
        <source>Invalid message</source>
        <translation>Veuillez écrire un message de 4000 caractères au plus.</translation>
    </message>
    <message>
        <source>Invalid url</source>
        <translation>Cette adresse web n’est pas valide : elle commence par http:// ou https://.</translation>
    </message>
    <message>
        <source>Unknown action</source>
        <translation>Cette demande n’est pas comprise.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_NOT_SHOWN</source>
        <translation>Cette commande ne peut pas être affichée.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_NOT_MAILED</source>
        <translation>La boutique n’a pas pu être prévenue de cette commande par e-mail : veuillez imprimer cette page et l’envoyer à la boutique.</translation>
    </message>
    <message>
        <source>PRINT_FORM_MAIL_PAYPAL</source>
        <translation>Pour payer votre commande %1 avec PayPal, si vous ne l’avez pas encore fait, ouvrez cette adresse :</translation>
    </message>
    <message>
        <source>New comment on the blog %1</source>
        <translation>Nouveau commentaire sur le blog %1</translation>
    </message>
    <message>
        <source>Messages the site did not mail you</source>
        <translation>Messages que le site ne vous a pas envoyés</translation>
    </message>
    <message>
        <source>Between %1 and %2 (UTC), %3 more messages and comments came to the site than it mails you in an hour (%4, %5 of them from one network).</source>
        <translation>Entre %1 et %2 (UTC), le site a reçu %3 messages et commentaires de plus qu&apos;il ne vous en envoie en une heure (%4, dont %5 d&apos;un même réseau).</translation>
    </message>
    <message>
        <source>%1 messages of the site&apos;s forms that it did not mail you follow; the comments were kept without a mail: the blog&apos;s administration page shows them.</source>
        <translation>Les %1 messages des formulaires du site qu&apos;il ne vous a pas envoyés suivent ; les commentaires ont été gardés sans courriel : la page d&apos;administration du blog les montre.</translation>
    </message>
    <message>
        <source>%1 more messages could not be kept for you: each made room for a newer one, the oldest of the network that had sent the most. They came from %2.</source>
        <translation>%1 messages de plus n&apos;ont pas pu être gardés pour vous : chacun a fait place à un plus récent, le plus ancien du réseau qui en avait envoyé le plus. Ils venaient de %2.</translation>
    </message>
    <message>
        <source>Message of %1 (UTC), from the network %2</source>
        <translation>Message du %1 (UTC), du réseau %2</translation>
    </message>
    <message>
        <source>%1 from other networks</source>
        <translation>%1 d&apos;autres réseaux</translation>
    </message>
    <message>
        <source>Add %1 to cart</source>
        <translation>Ajouter %1 au panier</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>à partir de %1</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Your browser does not support the audio tag.</source>
        <translation>Votre navigateur ne peut pas lire ce son.</translation>
    </message>
    <message>
        <source>Bad video parameter</source>
        <translation>Cette vidéo ne peut pas être affichée.</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Option %1</translation>
    </message>
    <message>
        <source>Adding to your cart</source>
        <translation>Ajout au panier…</translation>
    </message>
    <message>
        <source>Adding %1 to your cart</source>
        <translation>Ajout de %1 au panier…</translation>
    </message>
    <message>
        <source>Taking you to the page you asked for</source>
        <translation>Ouverture de la page demandée…</translation>
    </message>
    <message>
        <source>Waiting for the page to finish loading</source>
        <translation>La page finit de se charger…</translation>
    </message>
    <message>
        <source>Error:Shop not loaded</source>
        <translation>La boutique n&apos;a pas pu être chargée.</translation>
    </message>
    <message>
        <source>Error:Album not loaded</source>
        <translation>L&apos;album photo n&apos;a pas pu être chargé.</translation>
    </message>
    <message>
        <source>Error:Search not loaded</source>
        <translation>La recherche n&apos;a pas pu être chargée.</translation>
    </message>
    <message>
        <source>Error:Checkout not loaded</source>
        <translation>Le bon de commande n&apos;a pas pu être chargé.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>WebPagedata</name>
    <message>
        <source>ext-message:This page is protected
Please type your password</source>
        <translation>Cette page est protégée
Veuillez saisir votre mot de passe</translation>
    </message>
    <message>
        <source>ext-message:This page cannot be opened: the web server gives this site&apos;s scripts no place to keep logins and password tries, so no password is checked.
If this is your site, the log of its publication tells you what to do.</source>
        <translation>Cette page ne peut pas être ouverte : le serveur web ne donne aux scripts de ce site aucun endroit où garder les connexions et les essais de mot de passe, aussi aucun mot de passe n&apos;est vérifié.
Si ce site est le vôtre, le journal de sa publication vous dit quoi faire.</translation>
    </message>
    <message>
        <source>ext-message:This page cannot be opened: every place where this site&apos;s scripts may keep logins and password tries holds something that is not the web server&apos;s own, so no password is checked.
If this is your site, the log of its publication tells you what to do.</source>
        <translation>Cette page ne peut pas être ouverte : chaque endroit où les scripts de ce site peuvent garder les connexions et les essais de mot de passe contient quelque chose qui n&apos;est pas au serveur web lui-même, aussi aucun mot de passe n&apos;est vérifié.
Si ce site est le vôtre, le journal de sa publication vous dit quoi faire.</translation>
    </message>
    <message>
        <source>ext-message:This page cannot be opened at the moment: the web server cannot write where this site&apos;s scripts keep logins and password tries (its disk may be full), so no password is checked.
If this is your site, tell your host.</source>
        <translation>Cette page ne peut pas être ouverte pour le moment : le serveur web ne peut pas écrire là où les scripts de ce site gardent les connexions et les essais de mot de passe (son disque est peut-être plein), aussi aucun mot de passe n&apos;est vérifié.
Si ce site est le vôtre, prévenez votre hébergeur.</translation>
    </message>
    <message>
        <source>ext-message:This page cannot be opened: the web server cannot read this site&apos;s records key, the file .htZuPrivateKey.php, which names the place where its scripts keep logins and password tries, so no password is checked.
If this is your site: where the file is missing from the site&apos;s folder on the server, publish the site again; where it is there, give it mode 0644 (0640 only where its group is the web server&apos;s).</source>
        <translation>Cette page ne peut pas être ouverte : le serveur web ne peut pas lire la clé des enregistrements de ce site, le fichier .htZuPrivateKey.php, qui nomme l&apos;endroit où ses scripts gardent les connexions et les essais de mot de passe, aussi aucun mot de passe n&apos;est vérifié.
Si ce site est le vôtre : si le fichier manque dans le dossier du site sur le serveur, publiez à nouveau le site ; s&apos;il y est, donnez-lui le mode 0644 (0640 seulement si son groupe est celui du serveur web).</translation>
    </message>
    <message>
        <source>ext-message:Log out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>ext-message:Home page</source>
        <translation>Page d&apos;accueil</translation>
    </message>
</context>
</TS>
