#pragma once

#include "core/article_view.h"

namespace annotations {

// The stores take the article window through the core's interface.
using ArticleView = core::ArticleView;

}  // namespace annotations
