#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace core {

struct AppState;

// The product information: the program and the three periodicals whose
// issues it shows, each with a link to its web page. Shown modally at the
// first start and from the help menu.
class Order : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kLinks = 4;  // 0-2 the periodicals, 3 the product

  Order(AppState& state, QWidget* parent = nullptr);

  // The web address behind link label `index` (0-3); empty text outside.
  static QString address(int index);

  // Opens the page of link label `index`; the window stays open.
  void cdA_Click(int index);
  void cmdOK_Click();

  // The link labels, the periodicals' names, descriptions and pictures.
  std::array<QLabel*, kLinks> cdA{};
  std::array<QLabel*, 3> cdT{};
  std::array<QLabel*, 3> cdX{};
  std::array<QLabel*, 3> cdL{};
  QPushButton* cmdOK = nullptr;

 private:
  AppState& state_;
};

}  // namespace core
