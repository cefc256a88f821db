<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
// PHP's own warnings name the site's folders: never part of an answer.
if (function_exists('ini_set')) ini_set('display_errors', '0');
include_once('zuCommonFunction.php');
include_once('zuErrorFunction.php');
include_once('zuVisitorLimit.php');
$reply_to="";
$text="";
$b_have_info=false;
$b_too_long=false;
$b_not_text=false;
$zu_missing=null;
$zu_mail_now=false;
// @FIELDS@ (written by the program: each field read, checked and added to the mail's text)
$message_error="";
$res=false;
$destinataire='@RECIPIENT@';
$title='@SUBJECT@';
if ($b_not_text){
$message_error='@NOT_TEXT_ERROR@';
}
else if ($b_too_long){
$message_error='@TOO_LONG_ERROR@';
}
// A mandatory field left empty (a browser without the page's script sends
// the form as it stands) is refused before the post counts for the visitor.
else if ($zu_missing!==null){
$message_error=zuFormMissingField($zu_missing,'@LANGUAGE@');
}
// Past the hour's mails to the owner, the message is kept for him: the
// visitor is told it was sent.
else if ($b_have_info && ($zu_refusal=zuVisitorMessageRefusal($title,$text,$zu_mail_now))!==''){
$message_error=zuVisitorRefusalMessage('form',$zu_refusal);
}
else if ($b_have_info && !$zu_mail_now){
$res=true;
}
else if ($b_have_info){
$res = zuSendMail($destinataire, $title,$text,$reply_to);
$message_error=zuGetError();
if (($res==true) && ($zuErrorPhpMailReporting==1)) $message_error="";
}
else
{
$message_error='Nothing to send';
}
zuFormAnswer((bool)$res,(string)$message_error,'@LANGUAGE@');
?>
