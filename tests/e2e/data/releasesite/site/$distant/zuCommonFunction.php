<?php
include_once('zuStaticFunction.php');
include_once('zuErrorFunction.php');
$zuErrorPhpMailReporting=0;
function zuSiteMailAddress() { return "owner@example.org"; }
function zuSendMail($to,$title,$mess,$reply_to="",$from="") 
{
$title=preg_replace('/[\x00-\x1F\x7F]/','',(string)$title);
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
$zu_sender=(strlen($from)>0) ? $from : $to;
$zu_address=$zu_sender;
$zu_sender_address=(preg_match('/<([^<>]*)>\s*$/',$zu_address,$zu_match) ? $zu_match[1] : $zu_address);
$headers= "";
$headers.= "Content-type:text/plain;charset=utf-8"."\r\n";
$headers .= zuAddToMailHeader("From","[mail]",$reply_to);
$headers .= zuAddToMailHeader("Return-Path","[mail]",$reply_to);
if (strlen($reply_to)>0){
$headers.= "Reply-To:".$reply_to."\r\n";
}
if (strlen($to)>0){
$headers=str_replace("[mail]",$zu_sender,$headers);
}
$add_headers= "-f[mail]";
if (strlen($zu_sender_address)>0){
$add_headers=str_replace("[mail]",$zu_sender_address,$add_headers);
}
try {
if ((strlen($add_headers)>0) && mail($to,$title,$mess,$headers,$add_headers)) return true;
$res= mail($to,$title,$mess,$headers);
} catch (\Throwable $zu_failure) {
zuSetError('Mail not sent');
return false;
}
return $res;
}
?>
