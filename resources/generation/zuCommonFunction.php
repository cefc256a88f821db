<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
// PHP's own warnings name the site's folders: never part of an answer.
if (function_exists('ini_set')) ini_set('display_errors', '0');
include_once('zuStaticFunction.php');
include_once('zuErrorFunction.php');
// @MAIL_REPORTING@ (written by the program: $zuErrorPhpMailReporting, 1 where mail warnings are off)
function zuSiteMailAddress() { return "@SITE_ADDRESS@"; }
function zuSendMail($to,$title,$mess,$reply_to="",$from="") 
{
$title=preg_replace('/[\x00-\x1F\x7F]/','',preg_replace('/[\t\n\x0B\x0C\r]+/',' ',(string)$title));
$mess=preg_replace('/[\x00-\x08\x0B\x0C\x0E-\x1F\x7F]/','',(string)$mess);
$to=(string)$to;
$reply_to=(string)$reply_to;
$from=(string)$from;
if (strlen($to)==0) $to = zuSiteMailAddress();
if (strlen($to)==0) {
zuSetError('No email');
return false;
}
foreach (array($to,$reply_to,$from) as $zu_address) {
if ((strlen($zu_address)>0) && ((strpbrk($zu_address,"\r\n\0")!==false) || (filter_var((preg_match('/<([^<>]*)>\s*$/',$zu_address,$zu_match) ? $zu_match[1] : $zu_address),FILTER_VALIDATE_EMAIL)===false))) {
zuSetError('Invalid email');
return false;
}
}
// A visitor's address answers go to is one address: a list would send
// the owner's answer to others too.
if ((strlen($reply_to)>0) && (count((array)zuMailAddressList($reply_to))!==1)) {
zuSetError('Invalid email');
return false;
}
$zu_sender=(strlen($from)>0) ? $from : $to;
$zu_address=$zu_sender;
$zu_sender_address=(preg_match('/<([^<>]*)>\s*$/',$zu_address,$zu_match) ? $zu_match[1] : $zu_address);
$headers= "";
// @HEADERS@ (written by the program: the web space's header lines, and a visitor's Reply-To)
if (strlen($to)>0){
$headers=str_replace("[mail]",$zu_sender,$headers);
}
// Mail headers carry ASCII alone: the subject, a name of the sender's and
// any header line of the web space's in other characters go encoded.
$title=zuMailHeaderText($title);
$to=zuMailAddressText($to);
$headers=zuMailHeaderLines($headers);
// No line of the text past what a mail line holds (see zuMailBody).
list($mess,$zu_encoding)=zuMailBody($mess);
$headers=zuMailContentHeaders($headers,$zu_encoding);
$add_headers= "@MAIL_PARAMETERS@";
if (strlen($zu_sender_address)>0){
$add_headers=str_replace("[mail]",$zu_sender_address,$add_headers);
}
try {
if ((strlen($add_headers)>0) && mail($to,$title,$mess,$headers,$add_headers)) return true;
// @QUIET_START@ (written by the program where mail warnings are off: they are silenced here)
$res= mail($to,$title,$mess,$headers);
// @QUIET_END@ (and restored here)
// A mail the system does not take is no mail sent: the visitor is told.
if (!$res) zuSetError('Mail not sent');
} catch (\Throwable $zu_failure) {
// @QUIET_FAILURE@ (or here)
zuSetError('Mail not sent');
return false;
}
return $res;
}
?>
