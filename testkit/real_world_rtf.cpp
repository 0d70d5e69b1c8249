#include "testkit/real_world_rtf.h"

namespace testkit {
namespace {

// A document of one font table and a body.
std::string doc(const std::string& header, const std::string& fonts, const std::string& body) {
  return "{\\rtf1" + header + "\\deff0{\\fonttbl" + fonts + "}\r\n" + body + "}";
}

const std::string kArial = "{\\f0\\fswiss\\fcharset0 Arial;}";

std::string nested(int depth, const std::string& inner) {
  return std::string(static_cast<size_t>(depth), '{') + inner +
         std::string(static_cast<size_t>(depth), '}');
}

}  // namespace

std::vector<RtfCase> realWorldRtfCases() {
  std::vector<RtfCase> cases;
  auto add = [&cases](const char* name, std::string rtf, std::string text, std::string look = {}) {
    cases.push_back(RtfCase{name, std::move(rtf), std::move(text), std::move(look)});
  };

  // ---- code pages ----
  add("German in code page 1252",
      doc("\\ansi\\ansicpg1252", kArial, "\\f0 Gr\\'fc\\'dfe \\'84Gott\\'93\\par"),
      "Grüße „Gott“\r\n");
  add("Greek document, code page 1253",
      doc("\\ansi\\ansicpg1253", "{\\f0\\froman\\fcharset161 Times New Roman Greek;}",
          "\\f0 \\'eb\\'fc\\'e3\\'ef\\'f2\\par"),
      "λόγος\r\n");
  add("Greek quotation in a German note: the font's character set decides",
      doc("\\ansi\\ansicpg1252",
          kArial +
              "{\\f1\\froman\\fcharset161{\\*\\panose 02020603050405020304}Times New Roman Greek;}",
          "\\pard\\f0 Joh 1,1: \\f1 \\'eb\\'fc\\'e3\\'ef\\'f2\\f0  \\'e4\\par"),
      "Joh 1,1: λόγος ä\r\n");
  add("Hebrew as raw bytes in a font of character set 177",
      doc("\\ansi\\ansicpg1252", kArial + "{\\f1\\fnil\\fcharset177 David;}",
          "\\f1 \xF9\xEC\xE5\xED\\f0  Friede\\par"),
      "שלום Friede\r\n");
  add("Russian document: raw bytes, a default-set font follows the document",
      doc("\\ansi\\ansicpg1251",
          "{\\f0\\fnil\\fcharset204 Times New Roman;}{\\f1\\fnil\\fcharset1 Arial;}",
          "\\f0 \xD1\xEB\xEE\xE2\xEE \\f1 \\'d1\\'eb\\'ee\\'e2\\'ee\\par"),
      "Слово Слово\r\n");
  add("\\cpg supersedes the character set",
      doc("\\ansi", "{\\f0\\fnil\\fcharset0\\cpg1251 Arial;}",
          "\\f0 \\'d1\\'eb\\'ee\\'e2\\'ee\\par"),
      "Слово\r\n");
  add("Japanese, every byte escaped, a trail byte of 0x5C",
      doc("\\ansi\\ansicpg932", "{\\f0\\fnil\\fcharset128 MS Mincho;}",
          "\\f0 \\'95\\'5c\\'8e\\'a6\\par"),
      "表示\r\n");
  add("Japanese, printable trail bytes written as they are",
      doc("\\ansi\\ansicpg1252", kArial + "{\\f1\\fnil\\fcharset128 MS Gothic;}",
          "\\f1 \\'83V\\'95\\\\\\'8e\\'a6\\'83\\{\\f0  ok\\par"),
      "シ表示ボ ok\r\n");
  add("Japanese as raw bytes: trail bytes \"\\\" and \"{\" belong to their character",
      doc("\\ansi\\ansicpg932", "{\\f0\\fnil\\fcharset128 MS Mincho;}",
          "\\f0 \x95\x5C\x8E\xA6\x83\x7B\x83\x56\\par"),
      "表示ボシ\r\n");
  add("Unicode with a double-byte fallback of two bytes",
      doc("\\ansi\\ansicpg932", "{\\f0\\fnil\\fcharset128 MS Mincho;}",
          "\\f0\\uc2\\u12354\\'82\\'a0\\u-30616\\'95\\'5c\\par"),
      "あ表\r\n");
  add("Chinese (936), Korean (949) and Big5 (950) fonts",
      doc("\\ansi\\ansicpg1252",
          "{\\f0\\fnil\\fcharset134 SimSun;}{\\f1\\fnil\\fcharset129 Batang;}"
          "{\\f2\\fnil\\fcharset136 MingLiU;}",
          "\\f0 \\'d6\\'d0\\'ce\\'c4 \\f1 \\'c7\\'d1\\'b1\\'b9\\'be\\'ee \\f2 "
          "\\'b3\\'5c\\'a5\\\\\\par"),
      "中文 한국어 許功\r\n");
  add("Mac Roman", doc("\\mac", "{\\f0\\fnil Geneva;}", "\\f0 Gr\\'9f\\'a7e\\par"), "Grüße\r\n");
  add("Mac Japanese document: raw Shift-JIS, a trail byte \"\\\", the Mac's own ©",
      doc("\\mac\\ansicpg10001", "{\\f0\\fnil Osaka;}",
          "\\f0 \x93\xFA\x96\x7B\x8C\xEA\x82\xCC\x90\xB9\x8F\x91 \x95\x5C \\'fd\\par"),
      "日本語の聖書 表 ©\r\n");
  add("Mac Japanese font (character set 78) in a German note",
      doc("\\ansi\\ansicpg1252", kArial + "{\\f1\\fnil\\fcharset78 Osaka;}",
          "\\f0 Gr\\'fc\\'dfe: \\f1 \\'8e\\'5d\\'94\\'fc\\'89\\'cc\\f0  \\'fcber\\par"),
      "Grüße: 讃美歌 über\r\n");
  add("UTF-8 font (\\cpg65001) in a German note: \\cpg wins over the character set",
      doc("\\ansi\\ansicpg1252", "{\\f0\\fnil\\fcharset0\\cpg65001 Arial;}",
          "\\f0 Gr\\'c3\\'bc\\'c3\\'9fe, \xC3\x84pfel\\par"),
      "Grüße, Äpfel\r\n");
  add("UTF-8 font over a Japanese character set: escaped, raw and four-byte characters",
      doc("\\ansi\\ansicpg932",
          "{\\f0\\fnil\\fcharset128\\cpg65001 MS Mincho;}{\\f1\\fnil\\fcharset128 MS Gothic;}",
          "\\f0 \\'e4\\'b8\\'ad\\'e6\\'96\\'87 \xE6\x97\xA5\xE6\x9C\xAC \\'f0\\'a0\\'ae\\'b7 "
          "\\'e4\\'b8x \\f1 \\'92\\'86\\par"),
      "中文 日本 𠮷 \xEF\xBF\xBDx 中\r\n");
  add("Central European, Thai and Vietnamese fonts",
      doc("\\ansi",
          "{\\f0\\fnil\\fcharset238 Arial CE;}{\\f1\\fnil\\fcharset222 Tahoma;}"
          "{\\f2\\fnil\\fcharset163 Arial;}",
          "\\f0 \\'a3\\'f3d\\'9f \\f1 \\'e4\\'b7\\'c2 \\f2 \\'f5\\par"),
      "Łódź ไทย ơ\r\n");
  add("Turkish, Arabic and Baltic fonts",
      doc("\\ansi",
          "{\\f0\\fnil\\fcharset162 Arial TUR;}{\\f1\\fnil\\fcharset178 Arial;}"
          "{\\f2\\fnil\\fcharset186 Arial Baltic;}",
          "\\f0 \\'f0\\'fc\\'fe \\f1 \\'d3\\'e1\\'c7\\'e3 \\f2 \\'e0\\'e8\\'eb\\par"),
      "ğüş سلام ąčė\r\n");
  add("Symbol font keeps its bytes",
      doc("\\ansi\\ansicpg1252", kArial + "{\\f1\\ftech\\fcharset2 Symbol;}",
          "\\f0 x \\f1 \\'61\\'b7\\'93\\f0  \\'93y\\par"),
      "x a·\xC2\x93 “y\r\n");

  // ---- hidden text and tracked changes ----
  add("hidden text is not shown",
      doc("\\ansi", kArial, "\\f0 Sichtbar{\\v  versteckt} Text\\par eins{\\v\\par}zwei\\v0\\par"),
      "Sichtbar Text\r\neinszwei\r\n");
  add("tracked deletions are not shown, insertions are",
      doc("\\ansi", kArial,
          "{\\*\\revtbl{Unknown;}{Pfarrer M.;}}\\f0 Der {\\deleted\\revauth1 alte}"
          "{\\revised\\revauth1 neue} Bund\\par {\\deleted Absatz\\par}weg\\par"),
      "Der neue Bund\r\nweg\r\n");

  // ---- \* and destinations ----
  add("\\* skips an unknown destination wherever it stands",
      doc("\\ansi", kArial,
          "\\f0 Text {\\b fett\\*\\unbekannt weg} weiter{\\*\\bkmkstart m1}{\\*\\bkmkend m1}\\par"),
      "Text fett weiter\r\n");
  add("\\* speaks only of the control word right after it",
      doc("\\ansi", kArial, "\\f0 eins\\* zwei\\b  drei\\b0  vier\\par"),
      "eins zwei drei vier\r\n");
  add("\\* before a character style in the text: the group is read",
      doc("\\ansi", kArial,
          "\\f0 Vorher {\\f0\\i\\*\\cs7\\cf0 Text nach Stern-cs} und {\\b\\*\\ts3 fett}, "
          "{\\*\\unbekannt weg}danach\\par"),
      "Vorher Text nach Stern-cs und fett, danach\r\n",
      "Vorher /Text nach Stern-cs/ und *fett*, danach\r\n");
  add("\\* before a known destination: it is read",
      doc("\\ansi", kArial,
          "{\\*\\fonttbl{\\f1\\fcharset161 Greek;}}\\f1 \\'eb\\f0  "
          "{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}a\\par"),
      "λ a\r\n");
  add("mail program: HTML kept in \\htmltag, groups thousands deep",
      doc("\\ansi\\ansicpg1252\\fromhtml1", kArial,
          "{\\*\\htmltag19 <html>}" +
              nested(20000,
                     "{\\*\\htmltag64 <p class=x>}\\htmlrtf {\\htmlrtf0 Tief\\htmlrtf}"
                     "\\htmlrtf0 {\\*\\htmltag72 </p>}") +
              "\\par"),
      "Tief\r\n");
  add("a destination opened deep down is skipped",
      doc("\\ansi", kArial, nested(9000, "a{\\*\\generator x}{\\info{\\title T}}b") + "\\par"),
      "ab\r\n");

  // ---- tables and text boxes ----
  add("nested table cells end like cells and rows",
      doc("\\ansi", kArial,
          "\\trowd\\cellx3000\\cellx6000\\pard\\intbl\\f0 Links\\cell "
          "\\pard\\intbl\\itap2 Innen1\\nestcell Innen2\\nestcell"
          "{\\*\\nesttableprops\\trowd\\cellx1000\\cellx2000\\nestrow}{\\nonesttables\\par}"
          "\\pard\\intbl\\itap1\\cell\\trowd\\cellx3000\\cellx6000\\row\\pard Danach\\par"),
      "Links\tInnen1\tInnen2\t\r\n\t\r\nDanach\r\n");
  add("hidden and deleted text at cell and row ends keeps cells and rows apart",
      doc("\\ansi", kArial,
          "\\trowd\\cellx3000\\cellx6000\\pard\\intbl\\f0 Psalm{\\v  verborgen\\cell}"
          "{\\b Lied}{\\deleted  alt\\cell}{\\v\\row}"
          "\\trowd\\cellx3000\\pard\\intbl\\itap2 Innen\\v\\nestcell{\\nestrow}\\v0"
          "\\pard\\intbl\\itap1\\cell\\deleted\\row\\deleted0\\pard Danach\\par"),
      "Psalm\tLied\t\r\nInnen\t\r\n\t\r\nDanach\r\n",
      "Psalm\t*Lied*\t\r\nInnen\t\r\n\t\r\nDanach\r\n");
  add("names in a nested table's properties are text of its cells",
      doc("\\ansi", kArial,
          "\\trowd\\cellx3000\\cellx6000\\pard\\intbl\\itap1\\f0 Namen\\cell "
          "\\pard\\intbl\\itap2{\\*\\nesttableprops\\trowd\\cellx1500\\cellx3000 {\\b Anna}"
          "\\nestcell M\\'fcller\\nestcell\\nestrow}"
          "\\pard\\intbl\\itap1\\cell\\row\\pard Danach\\par"),
      "Namen\tAnna\tMüller\t\r\n\t\r\nDanach\r\n", "Namen\t*Anna*\tMüller\t\r\n\t\r\nDanach\r\n");
  add("a text box stands as paragraphs where its shape is",
      doc("\\ansi", kArial,
          "\\f0 Vor dem Kasten{\\shp{\\*\\shpinst\\shpleft0\\shptop0{\\sp{\\sn shapeType}{\\sv "
          "202}}"
          "{\\shptxt \\pard\\plain Im Kasten\\par Zeile 2}}"
          "{\\shprslt{\\*\\do\\dobxcolumn{\\dptxbx{\\dptxbxtext Im Kasten\\par}}}}}"
          "Nach dem Kasten\\par"),
      "Vor dem Kasten\r\nIm Kasten\r\nZeile 2\r\nNach dem Kasten\r\n");

  // ---- numbered lists ----
  add("word processor's list: decimal items with lettered items below",
      doc("\\ansi\\ansicpg1252", kArial,
          "{\\*\\listtable{\\list\\listtemplateid-1\\listhybrid"
          "{\\listlevel\\levelnfc0\\levelnfcn0\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat1"
          "\\levelspace0\\levelindent0{\\leveltext\\leveltemplateid67567631\\'02\\'00.;}"
          "{\\levelnumbers\\'01;}\\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 \\fi-360\\li720\\lin720 }"
          "{\\listlevel\\levelnfc4\\levelnfcn4\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat1"
          "\\levelspace0\\levelindent0{\\leveltext\\leveltemplateid67567641\\'02\\'01);}"
          "{\\levelnumbers\\'01;}\\fi-360\\li1440\\lin1440 }{\\listname ;}\\listid1001}}\r\n"
          "{\\*\\listoverridetable{\\listoverride\\listid1001\\listoverridecount0\\ls1}}\r\n"
          "{\\listtext\\pard\\plain\\f0 1.\\tab}\\pard\\plain\\ls1\\ilvl0\\fi-360\\li720\\f0 "
          "Eingang\\par"
          "{\\listtext\\pard\\plain\\f0 a)\\tab}\\pard\\plain\\ls1\\ilvl1\\fi-360\\li1440\\f0 "
          "Gru\\'df\\par"
          "{\\listtext\\pard\\plain\\f0 b)\\tab}\\pard\\plain\\ls1\\ilvl1\\fi-360\\li1440\\f0 "
          "{\\b Lied}\\par"
          "\\pard\\plain\\f0 Zwischentext\\par"
          "{\\listtext\\pard\\plain\\f0 2.\\tab}\\pard\\plain\\ls1\\ilvl0\\fi-360\\li720\\f0 "
          "Lesung\\par"
          "{\\listtext\\pard\\plain\\f0 a)\\tab}\\pard\\plain\\ls1\\ilvl1\\fi-360\\li1440\\f0 "
          "Psalm\\par\\pard\\plain\\f0 Ende\\par"),
      "Eingang\r\nGruß\r\nLied\r\nZwischentext\r\nLesung\r\nPsalm\r\nEnde\r\n",
      "1.\tEingang\r\na)\tGruß\r\nb)\t*Lied*\r\nZwischentext\r\n2.\tLesung\r\na)\tPsalm\r\n"
      "Ende\r\n");
  add("list levels in roman numerals and capital letters, texts around the number",
      doc("\\ansi", kArial,
          "{\\*\\listtable{\\list\\listtemplateid7"
          "{\\listlevel\\levelnfc2\\levelstartat1{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}}"
          "{\\listlevel\\levelnfc3\\levelstartat1{\\leveltext\\'03(\\'01);}{\\levelnumbers\\'02;}}"
          "{\\listname ;}\\listid7}"
          "{\\list\\listtemplateid8\\listsimple{\\listlevel\\levelnfc1\\levelstartat1"
          "{\\leveltext\\'04\\'00.\\'01.;}{\\levelnumbers\\'01\\'03;}}{\\listname ;}\\listid8}}"
          "{\\*\\listoverridetable{\\listoverride\\listid7\\listoverridecount0\\ls1}"
          "{\\listoverride\\listid8\\listoverridecount0\\ls2}}\r\n"
          "\\pard\\ls1\\li720\\f0 Advent\\par\\pard\\ls1\\li720 Weihnachten\\par"
          "\\pard\\ls1\\ilvl1\\li1440 Krippe\\par\\pard\\ls1\\ilvl1\\li1440 Hirten\\par"
          "\\pard\\ls1\\li720 Epiphanias\\par\\pard\\ls2\\li720 Passion\\par"
          "\\pard\\ls2\\li720 Ostern\\par"),
      "Advent\r\nWeihnachten\r\nKrippe\r\nHirten\r\nEpiphanias\r\nPassion\r\nOstern\r\n",
      "i.\tAdvent\r\nii.\tWeihnachten\r\n(A)\tKrippe\r\n(B)\tHirten\r\niii.\tEpiphanias\r\n"
      "I.\tPassion\r\nII.\tOstern\r\n");
  add("list without its tables: the labels give the numbers",
      doc("\\ansi", kArial,
          "{\\listtext 1)\\tab}\\pard\\ls4\\fi-360\\li720\\f0 Erstens\\par"
          "{\\listtext 2)\\tab}\\pard\\ls4\\fi-360\\li720 Zweitens\\par"
          "\\pard{\\listtext\\f0 a.\\tab}\\li1440 Drittens\\par"
          "{\\listtext\\f0 i.\\tab}\\pard\\li1440 Viertens\\par"
          "{\\listtext\\f1\\'b7\\tab}\\pard\\li720 Punkt\\par\\pard Schluss\\par"),
      "Erstens\r\nZweitens\r\nDrittens\r\nViertens\r\nPunkt\r\nSchluss\r\n",
      "1)\tErstens\r\n2)\tZweitens\r\na.\tDrittens\r\ni.\tViertens\r\n\xE2\x80\xA2\tPunkt\r\n"
      "Schluss\r\n");
  add("older writers' numbers: {\\*\\pn} with the texts around the number",
      doc("\\ansi", kArial,
          "\\pard{\\pntext\\f0 I.\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent360\\pnstart1\\pnucrm"
          "{\\pntxta .}}\\fi-360\\li360\\f0 Gebet\\par"
          "\\pard{\\pntext\\f0 II.\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent360\\pnstart1\\pnucrm"
          "{\\pntxta .}}\\fi-360\\li360 Segen\\par"
          "\\pard{\\pntext\\f0 (A)\\tab}{\\*\\pn\\pnlvlbody\\pnucltr\\pnstart1{\\pntxtb (}"
          "{\\pntxta )}}\\li360 Amen\\par\\pard Ende\\par"),
      "Gebet\r\nSegen\r\nAmen\r\nEnde\r\n", "I.\tGebet\r\nII.\tSegen\r\n(A)\tAmen\r\nEnde\r\n");
  add("lists that go on from earlier numbers: 3., c) and IV.",
      doc("\\ansi\\ansicpg1252", kArial,
          "{\\*\\listtable{\\list\\listtemplateid-11\\listsimple"
          "{\\listlevel\\levelnfc0\\levelnfcn0\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat3"
          "\\levelspace0\\levelindent0{\\leveltext\\leveltemplateid67567631\\'02\\'00.;}"
          "{\\levelnumbers\\'01;}\\fi-360\\li720\\lin720 }{\\listname ;}\\listid1101}"
          "{\\list\\listtemplateid-12\\listsimple"
          "{\\listlevel\\levelnfc4\\levelnfcn4\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat1"
          "\\levelspace0\\levelindent0{\\leveltext\\leveltemplateid67567641\\'02\\'00);}"
          "{\\levelnumbers\\'01;}\\fi-360\\li720\\lin720 }{\\listname ;}\\listid1102}}\r\n"
          "{\\*\\listoverridetable{\\listoverride\\listid1101\\listoverridecount0\\ls1}"
          "{\\listoverride\\listid1102\\listoverridecount1{\\lfolevel\\listoverridestartat"
          "\\levelstartat3}\\ls2}}\r\n"
          "\\pard\\plain\\f0 Fortsetzung der Gottesdienstordnung:\\par"
          "{\\listtext\\pard\\plain\\f0 3.\\tab}\\pard\\plain\\ls1\\fi-360\\li720\\f0 Predigt\\par"
          "{\\listtext\\pard\\plain\\f0 4.\\tab}\\pard\\plain\\ls1\\fi-360\\li720\\f0 "
          "F\\'fcrbitten\\par"
          "{\\listtext\\pard\\plain\\f0 5.\\tab}\\pard\\plain\\ls1\\fi-360\\li720\\f0 Segen\\par"
          "\\pard\\plain\\f0 Abk\\'fcndigungen:\\par"
          "{\\listtext\\pard\\plain\\f0 c)\\tab}\\pard\\plain\\ls2\\fi-360\\li720\\f0 "
          "Kollekte f\\'fcr die Diakonie\\par"
          "{\\listtext\\pard\\plain\\f0 d)\\tab}\\pard\\plain\\ls2\\fi-360\\li720\\f0 "
          "Gemeindefest am Sonntag\\par"
          "\\pard{\\pntext\\f0 IV.\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent360\\pnstart4\\pnucrm"
          "{\\pntxta .}}\\fi-360\\li360\\f0 Ausblick\\par"
          "\\pard{\\pntext\\f0 V.\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent360\\pnstart4\\pnucrm"
          "{\\pntxta .}}\\fi-360\\li360 N\\'e4chste Woche\\par\\pard Ende\\par"),
      "Fortsetzung der Gottesdienstordnung:\r\nPredigt\r\nF\xC3\xBCrbitten\r\nSegen\r\n"
      "Abk\xC3\xBCndigungen:\r\nKollekte f\xC3\xBCr die Diakonie\r\nGemeindefest am Sonntag\r\n"
      "Ausblick\r\nN\xC3\xA4" "chste Woche\r\nEnde\r\n",
      "Fortsetzung der Gottesdienstordnung:\r\n3.\tPredigt\r\n4.\tF\xC3\xBCrbitten\r\n"
      "5.\tSegen\r\nAbk\xC3\xBCndigungen:\r\nc)\tKollekte f\xC3\xBCr die Diakonie\r\n"
      "d)\tGemeindefest am Sonntag\r\nIV.\tAusblick\r\nV.\tN\xC3\xA4" "chste Woche\r\nEnde\r\n");

  add("Word's lists with ids of ten digits, also below zero: each keeps its own look",
      doc("\\ansi\\ansicpg1252", kArial,
          "{\\*\\listtable"
          "{\\list\\listtemplateid-1987654321\\listsimple{\\listlevel\\levelnfc4\\levelnfcn4"
          "\\leveljc0\\levelfollow0\\levelstartat1"
          "{\\leveltext\\leveltemplateid67567641\\'02\\'00);}"
          "{\\levelnumbers\\'01;}\\fi-360\\li720}{\\listname ;}\\listid1987654321}"
          "{\\list\\listtemplateid2053634172\\listsimple{\\listlevel\\levelnfc0\\levelnfcn0"
          "\\leveljc0\\levelfollow0\\levelstartat7"
          "{\\leveltext\\leveltemplateid67567631\\'02\\'00.;}"
          "{\\levelnumbers\\'01;}\\fi-360\\li720}{\\listname ;}\\listid1123456789}"
          "{\\list\\listtemplateid-1123456789\\listsimple{\\listlevel\\levelnfc1\\levelnfcn1"
          "\\leveljc0\\levelfollow0\\levelstartat1{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}"
          "\\fi-360\\li720}{\\listname ;}\\listid-1987654321}"
          "{\\list\\listtemplateid2147483647\\listsimple{\\listlevel\\levelnfc2\\levelnfcn2"
          "\\leveljc0\\levelfollow0\\levelstartat1{\\leveltext\\'03(\\'00);}{\\levelnumbers\\'02;}"
          "\\fi-360\\li720}{\\listname ;}\\listid-2147483648}}\r\n"
          "{\\*\\listoverridetable{\\listoverride\\listid1123456789\\listoverridecount0\\ls1}"
          "{\\listoverride\\listid1987654321\\listoverridecount0\\ls2}"
          "{\\listoverride\\listid-2147483648\\listoverridecount0\\ls3}"
          "{\\listoverride\\listid-1987654321\\listoverridecount0\\ls4}}\r\n"
          "{\\listtext\\pard\\plain\\f0 7.\\tab}\\pard\\plain\\ls1\\fi-360\\li720\\f0 Eingang\\par"
          "{\\listtext\\pard\\plain\\f0 8.\\tab}\\pard\\plain\\ls1\\fi-360\\li720\\f0 Kyrie\\par"
          "{\\listtext\\pard\\plain\\f0 a)\\tab}\\pard\\plain\\ls2\\fi-360\\li720\\f0 Gloria\\par"
          "{\\listtext\\pard\\plain\\f0 (i)\\tab}\\pard\\plain\\ls3\\fi-360\\li720\\f0 Lesung\\par"
          "{\\listtext\\pard\\plain\\f0 I.\\tab}\\pard\\plain\\ls4\\fi-360\\li720\\f0 Credo\\par"),
      "Eingang\r\nKyrie\r\nGloria\r\nLesung\r\nCredo\r\n",
      "7.\tEingang\r\n8.\tKyrie\r\na)\tGloria\r\n(i)\tLesung\r\nI.\tCredo\r\n");
  add("list levels of fixed text: a dash and \"Hinweis:\" in place of a number",
      doc("\\ansi\\ansicpg1252", kArial,
          "{\\*\\listtable{\\list\\listtemplateid1508250412\\listsimple{\\listlevel\\levelnfc0"
          "\\levelnfcn0\\leveljc0\\levelfollow0\\levelstartat1{\\leveltext\\'01\\'96;}"
          "{\\levelnumbers;}\\fi-360\\li720}{\\listname ;}\\listid1508250412}"
          "{\\list\\listtemplateid1508250413\\listsimple{\\listlevel\\levelnfc255\\levelnfcn255"
          "\\leveljc0\\levelfollow0\\levelstartat1{\\leveltext\\'08Hinweis:;}{\\levelnumbers;}"
          "\\fi-1080\\li1080}{\\listname ;}\\listid1508250413}}\r\n"
          "{\\*\\listoverridetable{\\listoverride\\listid1508250412\\listoverridecount0\\ls1}"
          "{\\listoverride\\listid1508250413\\listoverridecount0\\ls2}}\r\n"
          "\\pard\\plain\\f0 Mitbringen:\\par"
          "{\\listtext\\pard\\plain\\f0 \\'96\\tab}\\pard\\plain\\ls1\\fi-360\\li720\\f0 "
          "Gesangbuch\\par"
          "{\\listtext\\pard\\plain\\f0 \\'96\\tab}\\pard\\plain\\ls1\\fi-360\\li720\\f0 Bibel\\par"
          "{\\listtext\\pard\\plain\\f0 Hinweis:\\tab}\\pard\\plain\\ls2\\fi-1080\\li1080\\f0 "
          "Beginn um 10 Uhr\\par"),
      "Mitbringen:\r\nGesangbuch\r\nBibel\r\nBeginn um 10 Uhr\r\n",
      "Mitbringen:\r\n\xE2\x80\x93\tGesangbuch\r\n\xE2\x80\x93\tBibel\r\n"
      "Hinweis:\tBeginn um 10 Uhr\r\n");
  add("list overrides with a number format of their own",
      doc("\\ansi\\ansicpg1252", kArial,
          "{\\*\\listtable{\\list\\listtemplateid1234\\listsimple"
          "{\\listlevel\\levelnfc0\\levelnfcn0"
          "\\leveljc0\\levelfollow0\\levelstartat1{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}"
          "\\fi-360\\li720}{\\listname ;}\\listid1234}}\r\n"
          "{\\*\\listoverridetable{\\listoverride\\listid1234\\listoverridecount0\\ls1}"
          "{\\listoverride\\listid1234\\listoverridecount1{\\lfolevel\\listoverrideformat"
          "{\\listlevel\\levelnfc4\\levelnfcn4\\leveljc0\\levelfollow0\\levelstartat1"
          "{\\leveltext\\'02\\'00);}{\\levelnumbers\\'01;}\\fi-360\\li720}}\\ls2}"
          "{\\listoverride\\listid1234\\listoverridecount1{\\lfolevel\\listoverridestartat"
          "\\listoverrideformat{\\listlevel\\levelnfc1\\levelnfcn1\\leveljc0\\levelfollow0"
          "\\levelstartat3{\\leveltext\\'03\\'00.);}{\\levelnumbers\\'01;}\\fi-360\\li720}}\\ls3}}"
          "\r\n"
          "{\\listtext\\pard\\plain\\f0 1.\\tab}\\pard\\plain\\ls1\\fi-360\\li720\\f0 Lied\\par"
          "{\\listtext\\pard\\plain\\f0 2.\\tab}\\pard\\plain\\ls1\\fi-360\\li720\\f0 Gebet\\par"
          "{\\listtext\\pard\\plain\\f0 a)\\tab}\\pard\\plain\\ls2\\fi-360\\li720\\f0 Psalm\\par"
          "{\\listtext\\pard\\plain\\f0 b)\\tab}\\pard\\plain\\ls2\\fi-360\\li720\\f0 Lesung\\par"
          "{\\listtext\\pard\\plain\\f0 III.)\\tab}\\pard\\plain\\ls3\\fi-360\\li720\\f0 "
          "Predigt\\par"
          "{\\listtext\\pard\\plain\\f0 IV.)\\tab}\\pard\\plain\\ls3\\fi-360\\li720\\f0 "
          "Segen\\par"),
      "Lied\r\nGebet\r\nPsalm\r\nLesung\r\nPredigt\r\nSegen\r\n",
      "1.\tLied\r\n2.\tGebet\r\na)\tPsalm\r\nb)\tLesung\r\nIII.)\tPredigt\r\nIV.)\tSegen\r\n");

  // ---- breaks ----
  add("section and page breaks end their paragraphs",
      doc("\\ansi\\ansicpg1252", kArial,
          "\\pard\\plain\\f0 Eins\\sect Zwei\\page Drei\\par\\page Vier\\par\\sect\\sectd\\sbknone"
          "\\pard\\plain\\f0 F\\'fcnf\\sect\\sectd{\\f0 Sechs\\page}Sieben\\par"),
      "Eins\r\nZwei\r\nDrei\r\nVier\r\nF\xC3\xBCnf\r\nSechs\r\nSieben\r\n");

  // ---- headers ----
  add("blanks and line breaks between \"{\" and \\rtf1",
      "{ \r\n\\rtf1\\ansi{ \\fonttbl{\\f0 Arial;}}{\r\n\\colortbl;\\red255\\green0\\blue0;}\\f0 "
      "Hallo{ Welt}\\par}",
      "Hallo Welt\r\n");
  return cases;
}

}  // namespace testkit
