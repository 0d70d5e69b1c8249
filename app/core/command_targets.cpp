#include "core/command_targets.h"

namespace core {

QStringList CommandTargets::unfilled() const {
  QStringList names;
  const auto note = [&names](const QString& name, bool filled) {
    if (!filled) names << name;
  };
  note(QStringLiteral("OpenDataImExPort"), static_cast<bool>(OpenDataImExPort));
  note(QStringLiteral("OpenModuleManager"), static_cast<bool>(OpenModuleManager));
  note(QStringLiteral("ShowDisplayOptions"), static_cast<bool>(ShowDisplayOptions));
  note(QStringLiteral("ShowProgramOptions"), static_cast<bool>(ShowProgramOptions));
  note(QStringLiteral("ShowBibelSt"), static_cast<bool>(ShowBibelSt));
  note(QStringLiteral("ShowBibVostikon"), static_cast<bool>(ShowBibVostikon));
  note(QStringLiteral("Copy"), static_cast<bool>(Copy));
  note(QStringLiteral("Cut"), static_cast<bool>(Cut));
  note(QStringLiteral("Delete"), static_cast<bool>(Delete));
  note(QStringLiteral("Paste"), static_cast<bool>(Paste));
  note(QStringLiteral("Selectall"), static_cast<bool>(Selectall));
  note(QStringLiteral("Export"), static_cast<bool>(Export));
  note(QStringLiteral("NoteFont"), static_cast<bool>(NoteFont));
  note(QStringLiteral("CloseAllWindows"), static_cast<bool>(CloseAllWindows));
  note(QStringLiteral("MinimiseAllWindows"), static_cast<bool>(MinimiseAllWindows));
  note(QStringLiteral("CloseActiveWindow"), static_cast<bool>(CloseActiveWindow));
  note(QStringLiteral("MinimiseActiveWindow"), static_cast<bool>(MinimiseActiveWindow));
  note(QStringLiteral("TileSideBySide"), static_cast<bool>(TileSideBySide));
  note(QStringLiteral("TileOneAboveOther"), static_cast<bool>(TileOneAboveOther));
  note(QStringLiteral("Cascade"), static_cast<bool>(Cascade));
  note(QStringLiteral("ShowHelp"), static_cast<bool>(ShowHelp));
  note(QStringLiteral("OpenProductWebPage"), static_cast<bool>(OpenProductWebPage));
  note(QStringLiteral("ShowProductInformation"), static_cast<bool>(ShowProductInformation));
  note(QStringLiteral("ShowAbout"), static_cast<bool>(ShowAbout));
  note(QStringLiteral("ShowHandbookNotice"), static_cast<bool>(ShowHandbookNotice));
  note(QStringLiteral("Exit"), static_cast<bool>(Exit));
  note(QStringLiteral("ShowHistory"), static_cast<bool>(ShowHistory));
  note(QStringLiteral("ShowGoTo"), static_cast<bool>(ShowGoTo));
  note(QStringLiteral("NextArticle"), static_cast<bool>(NextArticle));
  note(QStringLiteral("PreviousArticle"), static_cast<bool>(PreviousArticle));
  note(QStringLiteral("FindJumpMark"), static_cast<bool>(FindJumpMark));
  note(QStringLiteral("ShowBookmarkDialog"), static_cast<bool>(ShowBookmarkDialog));
  note(QStringLiteral("ShowBookmarkManager"), static_cast<bool>(ShowBookmarkManager));
  note(QStringLiteral("ShowMarkerManager"), static_cast<bool>(ShowMarkerManager));
  note(QStringLiteral("OpenNoteForArticle"), static_cast<bool>(OpenNoteForArticle));
  note(QStringLiteral("StoreNote"), static_cast<bool>(StoreNote));
  note(QStringLiteral("SaveNoteAs"), static_cast<bool>(SaveNoteAs));
  note(QStringLiteral("PrintNote"), static_cast<bool>(PrintNote));
  note(QStringLiteral("SearchInNote"), static_cast<bool>(SearchInNote));
  note(QStringLiteral("SearchInNoteAgain"), static_cast<bool>(SearchInNoteAgain));
  note(QStringLiteral("ShowNotesList"), static_cast<bool>(ShowNotesList));
  note(QStringLiteral("ReopenOverview"), static_cast<bool>(ReopenOverview));
  note(QStringLiteral("ShowGroupContents"), static_cast<bool>(ShowGroupContents));
  note(QStringLiteral("OverviewBack"), static_cast<bool>(OverviewBack));
  note(QStringLiteral("OverviewNext"), static_cast<bool>(OverviewNext));
  note(QStringLiteral("ShowBookInfo"), static_cast<bool>(ShowBookInfo));
  note(QStringLiteral("ShowAuthorRegister"), static_cast<bool>(ShowAuthorRegister));
  note(QStringLiteral("ShowAbbreviations"), static_cast<bool>(ShowAbbreviations));
  note(QStringLiteral("ShowBibView"), static_cast<bool>(ShowBibView));
  note(QStringLiteral("ShowBibViewTS"), static_cast<bool>(ShowBibViewTS));
  note(QStringLiteral("ShowSwView"), static_cast<bool>(ShowSwView));
  note(QStringLiteral("ShowSearchDialog"), static_cast<bool>(ShowSearchDialog));
  note(QStringLiteral("GotoNeighbourHit"), static_cast<bool>(GotoNeighbourHit));
  note(QStringLiteral("GotoNeighbourBookHit"), static_cast<bool>(GotoNeighbourBookHit));
  note(QStringLiteral("SelectHitInActiveWindow"), static_cast<bool>(SelectHitInActiveWindow));
  return names;
}

}  // namespace core
