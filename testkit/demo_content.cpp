#include "testkit/demo_content.h"

#include <filesystem>
#include <utility>
#include <vector>

#include "common/paths.h"
#include "testkit/annotation_files.h"
#include "testkit/demo_information_pages.h"
#include "testkit/demo_pictures.h"
#include "testkit/fulltext_index.h"
#include "testkit/index_lists.h"
#include "testkit/program_folder.h"
#include "testkit/temp_dir.h"
#include "testkit/user_folder.h"
#include "testkit/word_index.h"

// The demo program folder: seven modules, two issues of each periodical
// year group where the family groups them, and two CD volumes, with German
// texts written for this demo.
namespace testkit {
namespace {

using namespace markup;

using Parts = std::vector<std::pair<std::string, std::string>>;

// An article whose first line is its title and whose level-2 headings are
// the "|U" entries of the table of contents, in order; the authors close it
// as author links.
ArticleSpec makeArticle(const std::string& title, const std::string& authors,
                        const std::string& intro, const Parts& parts) {
  ArticleSpec a;
  a.title = title;
  a.authors = authors;
  a.text = markup::title(title) + intro;
  for (const auto& [h, body] : parts) {
    a.headings.push_back(h);
    a.text += heading(h) + body;
  }
  size_t start = 0;
  while (!authors.empty()) {
    const size_t slash = authors.find('/', start);
    a.text += authorLine(authors.substr(start, slash == std::string::npos ? slash : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return a;
}

// Drawings for the pictures the articles link to.
Image candle(Image img, int x, int base, bool lit) {
  img.fillRect(x, base - 34, 10, 34, 0xB3121E);
  if (lit) {
    img.fillCircle(x + 5, base - 44, 6, 0xFFB020);
    img.fillCircle(x + 5, base - 46, 3, 0xFFF4B0);
  }
  return img;
}

Image adventWreath() {
  Image img(160, 120);
  img.verticalGradient(0x1C1C30, 0x403C58);
  img.fillCircle(80, 92, 52, 0x1F5E2A);
  img.fillCircle(80, 92, 30, 0x2E2A40);
  for (int i = 0; i < 4; ++i)
    img = candle(img, 34 + i * 28, 92 - (i == 1 || i == 2 ? 10 : 0), i == 0);
  return img;
}

Image lightedWindow() {
  Image img(160, 120);
  img.verticalGradient(0x10183A, 0x2A3A6A);
  img.fillRect(30, 40, 100, 80, 0x8A6A4A);
  img.fillRect(55, 55, 50, 45, 0xFFD97A);
  img.fillRect(78, 55, 4, 45, 0x5A3A2A);
  img.fillRect(55, 75, 50, 4, 0x5A3A2A);
  img.fillCircle(130, 18, 4, 0xFFFFFF);
  img.fillCircle(20, 26, 3, 0xFFFFFF);
  return img;
}

Image manger() {
  Image img(160, 120);
  img.verticalGradient(0x0E1430, 0x3A3050);
  img.fillCircle(80, 18, 7, 0xFFF2A0);  // the star
  img.fillRect(40, 70, 80, 8, 0x8B5A2B);
  img.fillRect(46, 78, 8, 30, 0x8B5A2B);
  img.fillRect(106, 78, 8, 30, 0x8B5A2B);
  img.fillRect(46, 60, 68, 12, 0xE8C060);  // straw
  img.fillCircle(80, 58, 8, 0xF2D2B0);
  img.fillRect(0, 108, 160, 12, 0x5A4030);
  return img;
}

Image river() {
  Image img(160, 120);
  img.verticalGradient(0xA8D0F0, 0xE8F4FF);
  img.fillRect(0, 60, 160, 60, 0x6A9A4A);
  for (int y = 70; y < 120; ++y) img.fillRect(40 + (y - 70) / 3, y, 60 + (y - 70), 1, 0x3A70B0);
  for (int x = 8; x < 40; x += 6) img.fillRect(x, 48, 2, 24, 0x4A6A2A);
  return img;
}

Image lantern() {
  Image img(160, 120);
  img.verticalGradient(0x141A30, 0x6A7A9A);
  img.fillRect(0, 96, 160, 24, 0xF4F6FA);
  img.fillRect(79, 10, 2, 30, 0x6A4A2A);
  img.fillCircle(80, 58, 20, 0xE8402A);
  img.fillCircle(80, 58, 10, 0xFFD060);
  for (int i = 0; i < 12; ++i) img.fillCircle((i * 37) % 160, (i * 23) % 90, 1, 0xFFFFFF);
  return img;
}

Image harvestBasket() {
  Image img(160, 120);
  img.verticalGradient(0xF8E8C0, 0xE8C890);
  img.fillCircle(60, 62, 14, 0xC8322A);
  img.fillCircle(86, 58, 14, 0x7AB030);
  img.fillRect(96, 44, 36, 22, 0xC08A40);  // bread
  img.fillRect(30, 70, 100, 36, 0x9A6A30);
  for (int x = 34; x < 130; x += 8) img.fillRect(x, 70, 2, 36, 0x7A4A20);
  return img;
}

ModuleSpec kalvoriten3() {
  auto m = periodicalIssue(Family::Kalvoriten, 0, 3, 2005);
  m.article(makeArticle(
      "Licht in der Dunkelheit", "Anna Beispiel/Bernd Muster",
      paragraph("Ein Gottesdienst zum ersten Adventssonntag. Die Elemente sind nummeriert; "
                "die F\xC3\xBCrbitten stehen unter " +
                jump(5) + ", der Segen unter " + jump(6) + ".") +
          pictureLink("k1"),
      {{"Er\xC3\xB6"
        "ffnung",
        paragraph("<1> Einzug und Lied zur Er\xC3\xB6"
                  "ffnung") +
            direction("Die erste Kerze am Adventskranz wird entz\xC3\xBCndet. Es ist still in der "
                      "Kirche.") +
            paragraph("<2> Begr\xC3\xBC\xC3\x9Fung") +
            spoken("V: Im Namen des Vaters und des Sohnes und des Heiligen Geistes.") +
            spoken("A: Amen.") +
            paragraph(
                "Wir beginnen den Advent im Dunkeln. Ein einziges Licht brennt. Es ist wenig, "
                "und doch ver\xC3\xA4ndert es den ganzen Raum.")},
       {"Wortgottesdienst",
        paragraph("<3> Erste Lesung: " + bible("Jes 2,1-5")) +
            paragraph("<4> Evangelium: " + bible("Mt 24,37-44")) +
            paragraph(
                "Das Evangelium ruft zur Wachsamkeit. " +
                italic("Seid also wachsam! Denn ihr wisst nicht, an welchem Tag euer Herr kommt.") +
                " Wachsam sein hei\xC3\x9Ft nicht \xC3\xA4ngstlich sein, sondern aufmerksam "
                "f\xC3\xBCr das, "
                "was Gott heute schon tut.") +
            paragraph("Zur Vertiefung eignet sich auch " + bible("R\xC3\xB6m 13,11-14") + ".")},
       {"F\xC3\xBCrbitten",
        paragraph("<5> F\xC3\xBCrbitten") +
            spoken("V: Herr Jesus Christus, du kommst in unsere Welt. Wir bitten dich:") +
            bullet("F\xC3\xBCr alle, die im Dunkeln sitzen: um ein Licht, das ihnen Mut macht.") +
            bullet("F\xC3\xBCr die Kranken und Einsamen in unserer Gemeinde: um Menschen, die sie "
                   "besuchen.") +
            bullet("F\xC3\xBCr uns selbst: um wache Augen und ein offenes Herz.") +
            spoken("A: Komm, Herr Jesus, komm und erh\xC3\xB6re uns.")},
       {"Segen", paragraph("<6> Segen und Sendung") +
                     spoken("V: Der Herr segne euch und behüte euch. Er lasse sein Licht leuchten "
                            "\xC3\xBC"
                            "ber euren Wegen.") +
                     spoken("A: Amen.") + direction("Alle gehen mit einem Teelicht hinaus.")}}));
  m.article(makeArticle(
      "Wachet und betet", "Carla Probe",
      paragraph("Predigtgedanken zum Evangelium des ersten Adventssonntags (" + bible("Mt 24,42") +
                ")."),
      {{"Die Zeit ist da",
        paragraph(
            "Viele Menschen erleben die Wochen vor Weihnachten als die unruhigste Zeit des Jahres. "
            "Die Kirche setzt einen anderen Ton: Advent ist Zeit des Wartens, nicht des Hetzens.") +
            indented("Warten ist keine leere Zeit. Wer wartet, rechnet mit etwas.")},
       {"Wach bleiben",
        paragraph(
            "Wach bleiben kann man nicht allein. Dazu braucht es Menschen, die einander wecken: "
            "im Gebet, im Gespr\xC3\xA4"
            "ch, im gemeinsamen Gottesdienst.") +
            paragraph(bold("Eine Anregung:") +
                      " Nehmen Sie sich in jeder Adventswoche eine Viertelstunde "
                      "Zeit, in der Sie nichts erledigen m\xC3\xBCssen.")}}));
  m.article(makeArticle(
      "Adventsfenster im Pfarrgarten", "Dorothea Feld",
      paragraph("Eine Idee f\xC3\xBCr die ganze Gemeinde: An jedem Abend im Advent \xC3\xB6"
                "ffnet sich "
                "ein Fenster, und wer vorbeikommt, ist eingeladen.") +
          pictureLink("k2"),
      {{"So gelingt es", bullet("Rechtzeitig eine Liste im Schaukasten aush\xC3\xA4ngen, in die "
                                "sich Familien eintragen.") +
                             bullet("Jedes Fenster erz\xC3\xA4hlt ein kleines St\xC3\xBC"
                                    "ck der Weihnachtsgeschichte.") +
                             bullet("Ein kurzes Lied, ein Gebet, ein hei\xC3\x9F"
                                    "er Tee: mehr braucht es nicht.") +
                             paragraph("Am Heiligen Abend sind alle Fenster ge\xC3\xB6"
                                       "ffnet, wie ein Weg zur Krippe.")}}));
  m.picture({.code = "k1",
             .description = "Adventskranz mit der ersten brennenden Kerze",
             .image = adventWreath()});
  m.picture({.code = "k2",
             .description = "Erleuchtetes Fenster im Pfarrgarten",
             .image = lightedWindow()});
  // The contributor page spells one name as the register does not.
  m.contributors = {{{"An dieser Ausgabe haben mitgearbeitet:"}},
                    {{"Anna Beispiel", true}, {", Gemeindereferentin"}},
                    {{"Dr. Bernd Muster", true}, {", Pfarrer"}},
                    {{"Carla Probe", true}, {", Diakonin"}},
                    {{"Dorothea Feld", true}, {", Erzieherin"}}};
  return m;
}

ModuleSpec kalvoriten4() {
  auto m = periodicalIssue(Family::Kalvoriten, 1, 4, 2005);
  m.article(makeArticle(
      "Das Wort ist Fleisch geworden", "Bernd Muster",
      paragraph("Eucharistiefeier am Weihnachtstag.") + pictureLink("k3"),
      {{"Er\xC3\xB6"
        "ffnung",
        paragraph("<1> Lied zur Er\xC3\xB6"
                  "ffnung") +
            spoken("V: Das Licht ist in die Welt gekommen. Wir feiern die Geburt unseres Herrn.")},
       {"Wortgottesdienst",
        paragraph("<2> Lesung: " + bible("Jes 52,7-10")) +
            paragraph("<3> Evangelium: " + bible("Joh 1,1-18")) +
            paragraph(
                "Der Prolog des Johannesevangeliums erz\xC3\xA4hlt keine Geschichte von Stall und "
                "Hirten. Er blickt auf den Anfang von allem und sagt: Gott spricht, und sein Wort "
                "wohnt unter uns.") +
            paragraph("Wer die Krippe sucht, findet sie bei " + bible("Lk 2,1-14") + ".")},
       {"Gabenbereitung", paragraph("<4> Lied zur Gabenbereitung") +
                              direction("Kinder bringen Brot und Wein zum Altar, dazu die "
                                        "Krippenfiguren aus dem Kindergarten.")}}));
  m.article(makeArticle(
      "Mit den Hirten unterwegs", "Emil Sander/Dorothea Feld",
      paragraph("Ein Krippenspiel f\xC3\xBCr Kinder ab sechs Jahren, etwa zwanzig Minuten."),
      {{"Rollen", bullet("Erz\xC3\xA4hlerin oder Erz\xC3\xA4hler") + bullet("Drei Hirten") +
                      bullet("Ein Engel") + bullet("Maria und Josef")},
       {"Spiel",
        direction("Die Hirten sitzen am Feuer. Es ist kalt.") +
            spoken("Erster Hirte: Noch eine lange Nacht. Ich z\xC3\xA4hle die Sterne.") +
            spoken("Zweiter Hirte: Und ich die Schafe. Es sind immer noch alle da.") +
            direction("Der Engel tritt ins Licht.") +
            spoken("Engel: F\xC3\xBCrchtet euch nicht! Ich verk\xC3\xBCnde euch eine gro\xC3\x9F"
                   "e Freude.") +
            spoken("Dritter Hirte: Kommt, wir gehen nach Betlehem und sehen nach.")}}));
  m.picture({.code = "k3", .description = "Krippe unter dem Stern", .image = manger()});
  return m;
}

ModuleSpec tisander() {
  auto m = periodicalIssue(Family::Tisander, 2, 1, 2009);
  m.subSection("Predigten");
  m.article(makeArticle(
      "Du bist mein geliebter Sohn", "Franziska Lind",
      paragraph("Predigt zum Fest der Taufe des Herrn. Evangelium: " + bible("Mk 1,7-11") + "."),
      {{"Am Jordan",
        paragraph(
            "Jesus stellt sich in die Reihe der Menschen, die umkehren wollen. Er beginnt sein "
            "Wirken nicht oben, sondern unten, im Wasser des Jordan.")},
       {"Eine Stimme aus dem Himmel",
        paragraph(
            "Bevor Jesus etwas geleistet hat, h\xC3\xB6rt er: Du bist geliebt. Diese Zusage gilt "
            "auch uns, seit unserer Taufe (" +
            bible("R\xC3\xB6m 6,3-4") + ").") +
            pictureLink("t1")}}));
  m.article(makeArticle(
      "Hochzeit zu Kana", "Georg Hainbach",
      paragraph("Predigt zum zweiten Sonntag im Jahreskreis (" + bible("Joh 2,1-11") + ")."),
      {{"Der Wein geht aus",
        paragraph("Mitten im Fest fehlt das Wichtigste. Maria bemerkt es als Erste und sagt nur: "
                  "Was er euch sagt, das tut.")},
       {"Das Zeichen",
        paragraph("Sechs steinerne Kr\xC3\xBCge voll Wasser werden zu Wein, mehr als genug. So "
                  "verschwenderisch ist Gottes Freude.")}}));
  m.endSubSection();
  m.article(makeArticle(
      "Werkstatt Predigen mit Bildern", "Franziska Lind",
      paragraph("Bilder bleiben l\xC3\xA4nger im Ged\xC3\xA4"
                "chtnis als Begriffe. Drei Regeln f\xC3\xBCr die Praxis:"),
      {{"Drei Regeln",
        bullet("Ein Bild pro Predigt gen\xC3\xBCgt.") +
            bullet("Das Bild muss aus dem Alltag der H\xC3\xB6rerinnen und H\xC3\xB6rer kommen.") +
            bullet("Das Bild erkl\xC3\xA4rt den Text, nicht umgekehrt.")}}));
  m.picture({.code = "t1", .description = "Fluss mit Schilf am Ufer", .image = river()});
  return m;
}

ModuleSpec morovelle2004() {
  auto m = periodicalIssue(Family::Morovelle, 3, 12, 2004);
  m.article(makeArticle(
      "Erster Adventssonntag", "Hanna Wessel",
      paragraph("Lesungen: " + bible("Jes 2,1-5") + ", " + bible("R\xC3\xB6m 13,11-14") +
                "; Evangelium: " + bible("Mt 24,37-44")),
      {{"Zum Evangelium",
        paragraph("Die Tage Noachs: Die Menschen a\xC3\x9F"
                  "en und tranken und merkten nichts. "
                  "Das Evangelium kritisiert nicht das Essen, sondern die Gedankenlosigkeit.")},
       {"Predigtimpuls",
        paragraph(
            "Advent ist eine Einladung, aufzuwachen. Was hat mich in diesem Jahr eingeschl\xC3\xA4"
            "fert, "
            "was hat mich wach gemacht?")},
       {"F\xC3\xBCr die Praxis", bullet("Eine Kerze am Eingang der Kirche, an der jede und jeder "
                                        "ein Licht entz\xC3\xBCnden kann.") +
                                     bullet("Stille nach der Predigt, mindestens eine Minute.")}}));
  m.article(makeArticle(
      "Zweiter Adventssonntag", "Hanna Wessel/Bernd Muster",
      paragraph("Lesungen: " + bible("Jes 11,1-10") + ", " + bible("R\xC3\xB6m 15,4-9") +
                "; Evangelium: " + bible("Mt 3,1-12")),
      {{"Zum Evangelium", paragraph("Johannes der T\xC3\xA4ufer steht in der W\xC3\xBCste und "
                                    "ruft. Seine Sprache ist hart, "
                                    "aber sein Ziel ist Hoffnung: Bereitet dem Herrn den Weg.")},
       {"Predigtimpuls", paragraph("Aus dem Baumstumpf Isais w\xC3\xA4"
                                   "chst ein Reis hervor. Wo nichts mehr zu erwarten "
                                   "war, beginnt Gott neu.")}}));
  m.article(makeArticle(
      "Hochfest der Geburt des Herrn", "Maria Hagedorn",
      paragraph("Evangelium in der Heiligen Nacht: " + bible("Lk 2,1-14")),
      {{"Zum Evangelium",
        paragraph(
            "Lukas erz\xC3\xA4hlt die Geburt Jesu wie eine Nachricht aus der Zeitung: Kaiser, "
            "Statthalter, eine Volksz\xC3\xA4hlung. Mitten in der gro\xC3\x9F"
            "en Geschichte geschieht "
            "das Kleine, das alles ver\xC3\xA4ndert.")},
       {"Predigtimpuls",
        paragraph(
            "Die Hirten sind die Ersten, die es erfahren. Gott w\xC3\xA4hlt die, mit denen niemand "
            "rechnet.")}}));
  m.readingYears = {{"Erster Adventssonntag", "1"},
                    {"Zweiter Adventssonntag", "1"},
                    {"Hochfest der Geburt des Herrn", "123"}};
  return m;
}

ModuleSpec morovelle2008() {
  auto m = periodicalIssue(Family::Morovelle, 4, 1, 2008);
  m.article(makeArticle(
      "Fest der Taufe des Herrn", "Georg Hainbach", paragraph("Evangelium: " + bible("Mt 3,13-17")),
      {{"Zum Evangelium",
        paragraph(
            "Johannes will Jesus nicht taufen. Jesus besteht darauf: So k\xC3\xB6nnen wir die "
            "Gerechtigkeit ganz erf\xC3\xBCllen.")},
       {"Predigtimpuls",
        paragraph("Die Taufe ist kein Abschluss, sondern ein Anfang. Jesus geht vom Jordan aus in "
                  "sein \xC3\xB6"
                  "ffentliches Wirken.")}}));
  m.article(makeArticle(
      "Zweiter Sonntag im Jahreskreis", "Anna Beispiel",
      paragraph("Evangelium: " + bible("Joh 1,29-34")),
      {{"Zum Evangelium",
        paragraph(
            "Seht, das Lamm Gottes! Johannes zeigt von sich weg auf den, der nach ihm kommt.")},
       {"Predigtimpuls",
        paragraph(
            "Wer auf andere zeigt, um sie gro\xC3\x9F zu machen, wird selbst nicht kleiner.")}}));
  m.readingYears = {{"Fest der Taufe des Herrn", "1"}, {"Zweiter Sonntag im Jahreskreis", "1"}};
  return m;
}

ModuleSpec cdAdvent() {
  auto m = cdVolume(5, 1, 0, "Wege durch den Advent", "Advent und Weihnachten");
  m.section("Rorategottesdienste");
  m.article(makeArticle(
      "Rorate im Kerzenschein", "Emil Sander",
      paragraph("Eine Fr\xC3\xBChmesse im Advent, nur bei Kerzenlicht.") +
          direction("Die Kirche ist dunkel. Alle erhalten am Eingang eine Kerze."),
      {{"Ablauf", bullet("Lied im Dunkeln") +
                      bullet("Lichtritus: Das Licht wird von Bank zu Bank weitergegeben.") +
                      bullet("Lesung: " + bible("Jes 45,6-8")) +
                      bullet("Gemeinsames Fr\xC3\xBChst\xC3\xBC"
                             "ck im Pfarrheim")},
       {"Gebet", spoken("V: Tauet, ihr Himmel, von oben, ihr Wolken, regnet den Gerechten.") +
                     spoken("A: Die Erde tue sich auf und bringe den Heiland hervor.")}}));
  m.article(makeArticle(
      "Maria im Advent", "Franziska Lind",
      paragraph("Eine Andacht mit Texten und Stille. Evangelium: " + bible("Lk 1,26-38")),
      {{"Betrachtung",
        paragraph(
            "Maria fragt nach: Wie soll das geschehen? Glauben hei\xC3\x9Ft nicht, keine Fragen "
            "zu haben, sondern mit seinen Fragen zu Gott zu gehen.")}}));
  m.section(
      "Bu\xC3\x9F"
      "feier");
  m.article(makeArticle(
      "Umkehr zur Freude", "Bernd Muster",
      paragraph("Eine Bu\xC3\x9F"
                "feier f\xC3\xBCr Erwachsene im Advent."),
      {{"Gewissenserforschung", bullet("Wo habe ich in diesem Jahr Menschen \xC3\xBC"
                                       "bersehen?") +
                                    bullet("Wo habe ich mir keine Zeit f\xC3\xBCr Gott genommen?") +
                                    bullet("Wof\xC3\xBCr m\xC3\xB6"
                                           "chte ich danken?")},
       {"Zuspruch", paragraph("Gott richtet auf, er richtet nicht hin. " + bible("Ps 103,8") +
                              ": Barmherzig und "
                              "gn\xC3\xA4"
                              "dig ist der Herr.")}}));
  // Notes for users stand outside every heading.
  m.article(
      {.title = "Hinweise zur Nutzung",
       .text = title("Hinweise zur Nutzung") +
               paragraph("Alle Texte d\xC3\xBCrfen f\xC3\xBCr Gottesdienste der eigenen Gemeinde "
                         "kopiert und angepasst werden."),
       .topLevel = true});
  return m;
}

ModuleSpec cdChildren() {
  auto m = cdVolume(6, 2, 3, "Feiern mit Kindern", "Familiengottesdienste");
  m.section("Im Kirchenjahr");
  m.article(makeArticle(
      "Sankt Martin teilt", "Dorothea Feld",
      paragraph("Ein Familiengottesdienst mit Laternen.") + pictureLink("z1"),
      {{"Geschichte",
        paragraph(
            "Martin reitet durch den Schnee. Am Stadttor sitzt ein Mann, der friert. Martin hat "
            "kein Geld bei sich, nur seinen Mantel.") +
            direction("Ein Kind teilt ein rotes Tuch mit dem Schwert aus Pappe.") +
            paragraph("In der Nacht tr\xC3\xA4umt Martin von Jesus, der den halben Mantel "
                      "tr\xC3\xA4gt (" +
                      bible("Mt 25,40") + ").")},
       {"Lied und Segen",
        paragraph("Alle gehen mit ihren Laternen um die Kirche.") +
            spoken(
                "V: Gott segne eure Lichter und eure H\xC3\xA4nde, die teilen k\xC3\xB6nnen.")}}));
  m.article(makeArticle(
      "Danke f\xC3\xBCr das Brot", "Emil Sander/Dorothea Feld",
      paragraph("Erntedank mit Kindern. Lesung: " + bible("Ps 104,13-15")) + pictureLink("z2"),
      {{"Aktion", bullet("Jedes Kind bringt etwas aus dem Garten oder vom Markt mit.") +
                      bullet("Die Gaben werden um den Altar gelegt.") +
                      bullet("Nach dem Gottesdienst wird das Brot geteilt.")}}));
  m.picture({.code = "z1", .description = "Laterne im Schnee", .image = lantern()});
  m.picture({.code = "z2",
             .description = "Erntekorb mit Brot und \xC3\x84pfeln",
             .image = harvestBasket()});
  return m;
}

// The full-text index (Morovelle issues) and the word index (the other
// modules) are written here once their writers exist; each module's
// "data.cbs" then takes the last line number of its word list.
// Every module gets the full-text index (wildcard searches use it whatever
// the family) and the word index of the exact search of the families that
// do not go to the full-text library.
void writeDemoIndexes(const std::string& folder, const std::vector<ModuleSpec>& modules) {
  for (const auto& m : modules) {
    const std::string moduleFolder = common::joinPath(folder, moduleFolderName(m));
    const auto articles = articleTexts(m);
    writeFullTextIndex(moduleFolder, articles);
    writeWordIndex(moduleFolder, articles);
  }
}

}  // namespace

void writeDemoProgramFolder(const std::string& folder) {
  ProgramFolderSpec spec;
  spec.modules = {kalvoriten3(),   kalvoriten4(), tisander(),  morovelle2004(),
                  morovelle2008(), cdAdvent(),    cdChildren()};
  spec.nameMappings = {{"Dr. Bernd Muster", "Bernd Muster"},
                       {"Sr. Maria Hagedorn", "Maria Hagedorn"}};
  std::filesystem::create_directories(folder);
  writeProgramFolder(folder, spec);
  writeDemoIndexes(folder, spec.modules);
  writeDemoInformationPages(folder);
  writeDemoPictureExtras(folder);
  writeDemoIndexLists(folder);
  // The demo asks before the program closes, so a first look shows it.
  ProgramOptionsFile options;
  options.exit_ok = "True";
  writeFile(common::joinPath(folder, "std/pdata.cbs"), programOptionsBytes(options));
  writeDemoAnnotations(common::joinPath(folder, "std"));
}

}  // namespace testkit
