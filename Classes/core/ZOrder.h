// The layers of a scene on which popups and overlays lie, lowest first.
#pragma once

enum eZ_ORDER {
    Z_SCENE_BACKDROP = 10,  // the scene's own dark backdrop
    Z_POPUP = 11,           // level start and result, daily rewards, bank, tutorial
    Z_OFFER = 12,           // offers and booster purchases
    Z_SHOP = 13,
    Z_DAILY_FREE = 14,
    Z_REWARD = 15,   // reward popups and coin flights
    Z_MESSAGE = 16,  // message, quit and settings popups; the coin button
    Z_PAUSE = 17,
    Z_VIGNETTE = 19,
    Z_LOADING = 100,
};
