// The base of every screen. It changes scenes through the vignette, keeps the input lock and the game speed, routes the
// back key, opens the popups that any screen can show, and runs the coin display. Engine thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Classes/core/Bridge.h"
#include "Classes/core/ZOrder.h"
#include "Classes/ui/ScrollingNumberAction.h"
#include "engine/Engine.h"

class BankPopup;
class BezierCoin;
class DailyFreePopup;
class DailyRewardPopup;
class EventData;
class EventRewardPopup;
class FreeBoostersPopup;
class GameUiButton;
class IapPopup;
class ItemBuyPopup;
class MessagePopup;
class ParticleManager;
class QuitPopup;
class ReadyPopup;
class SeasonData;
class SeasonIapPopup;
class SeasonRewardPopup;
class ShopPopup;
class WeekDayPopup;
struct stIap;

enum eSCENE_TYPE { SCENE_NONE = 0, SCENE_INTRO = 1, SCENE_TITLE = 2, SCENE_MAP = 3, SCENE_GAME = 4 };

// The screen whose buy button asked for a grant.
enum ePURCHASE_SOURCE {
    PURCHASE_NONE = 0,
    PURCHASE_SHOP_PAGE = 1,
    PURCHASE_SHOP_POPUP = 2,
    PURCHASE_OFFER_POPUP = 3,
    PURCHASE_SEASON_OFFER_POPUP = 4,
    PURCHASE_BANK_POPUP = 5,
};

class KxScene : public engine::Scene, public ScrollingNumberDelegate {
public:
    // The new scene becomes s_pNowScene at once, a frame before it runs.
    KxScene(int sceneType, int param);
    ~KxScene() override;

    // A derived scene calls these three from its own.
    void onEnter() override;
    void onEnterFinished() override;
    void onExit() override;

    // ---- What a screen may answer, in the order of the table of virtual operations

    void onKeyReleased(int keyCode) override;
    void onKeyPressed(int /*keyCode*/) override {}
    // Closes the topmost popup; true when none was open and the screen may take its own back action.
    virtual bool keyBackClicked();
    // The application is going to the background.
    virtual void SetPause() {}
    virtual void ClickCoin(engine::Ref* /*sender*/) {}
    void updateScrollingNumber(float value) override;
    virtual void UpdateShowCoin(int value);
    // The booster counts have changed.
    virtual void UpdateUseItem(bool /*animate*/) {}
    virtual void UpdateReadyItem(bool animate);
    virtual void ReadyVideo() {}
    // A video was watched; a screen first pays what m_iRewardVideoParam stands for.
    virtual void OnRewardVideo();
    virtual void ShowRewardVideo(int kind, int purpose);
    // Where reward flights of that kind end.
    virtual engine::Vec2 GetRewardPos(int /*kind*/) { return {}; }
    virtual void EndChangeShadowScene();
    virtual void GoogleSign(bool /*signedIn*/) {}
    virtual void UpdateLastSaveTime(int64_t /*seconds*/) {}
    virtual void SaveCloud() {}
    virtual void SaveCloudFail() {}
    virtual void LoadCloud() {}
    virtual void LoadCloudFail(bool /*showMessage*/) {}
    virtual void ShowEventLevelMap() {}

    // ---- Scene changes, input, speed and resources (KxScene.cpp)

    // Locks input, closes the vignette and changes the scene. Ignored by a scene that is already leaving.
    void ChangeShadowScene(int sceneType, int param);
    void ChangeScene(int sceneType, int param);
    // Adds the opening vignette, which ends in EndChangeShadowScene: the last step of a screen's onEnterFinished.
    void OpenShadowScene();
    void ChangeLanguage();
    // Applies the cloud copy that the games service has delivered, and goes to the map.
    void ApplyLoadCloud();
    // Ends the engine once every save has been written.
    void QuitApp();
    static bool sIsQuitting() { return s_bChangeScene && !s_bChangeHoldsLock; }
    void afterAsyncQuitApp(void*);
    // Drops the last scene and whatever locks it left, at the application's end.
    static void sReleaseNowScene();

    // A counted lock on all touches and keys: false takes one, true releases one.
    static void sSetInputEnable(bool enable);
    // The spinning picture, with one lock for each show.
    void ShowLoadingImg();
    void HideLoadingImg();

    static void sSetTimeScale(float scale);
    static void sPauseTimeScale();
    static void sResumeTimeScale();
    static void sFixTimeScale();

    // A started system that removes itself when finished, for the caller to add; null while the scene is not running.
    engine::ParticleSystem* StartParticle(const char* file);
    const engine::Value& GetPlistData(const char* file);
    // Keeps every sprite frame loaded so far alive until the scene leaves.
    void GetLoadSpriteFramesAddRefCount();

    // ---- Popups, each made on first use and kept (KxScenePopups.cpp)

    void ShowQuitPopup();
    void ShowMessagePopup(int kind);
    void ShowSeasonRewardPopup(bool freeLane, SeasonData* rank, std::function<void()> done);
    void ShowEventRewardPopup(EventData* event, std::function<void()> done);
    void ShowDailyFreePopup();
    void ShowShopPopup();
    void ShowIapPopup(int product);
    void ShowSeasonIapPopup(int product);
    void ShowItemBuyPopup(int booster);
    void ShowFreeBoostersPopup(std::function<void()> done);
    void ShowDailyRewardPopup();
    void ShowWeekDayPopup(bool chain);
    void ShowBankPopup();
    void ShowReadyPopup(int level);

    void ShowBgBlack(bool show, bool animate);
    void ShowSeasonErrorMessage(bool needsPremium);

    // ---- The coin display, which is only a view of the player's coins (KxSceneCoins.cpp)

    void CreateCoinBtn(bool shown);
    // Counted, so that popups over one another can each show and hide it.
    void ShowCoinBtn(bool show);
    void SetCoinBtnLock(bool lock);
    // Raises the display's target without rolling.
    void AddCoin(int amount);
    void StartCoinActionScene(int amount, int soundId, std::function<void()> done = {});
    // The coin icon's hop.
    void StartCoinAction();
    void EndCoinAction();

    // Pays, saves and prepares a flight; follow it with SetStartPosBezierCoin and StartBezierCoin. During another
    // flight only the animation is left out.
    void ShowBezierCoin(int amount, int kind, std::function<void()> done);
    // The same for coins that the caller has paid already.
    void ShowIapBezierCoin(int amount, int kind, std::function<void()> done);
    void SetStartPosBezierCoin(int x, int y);
    void StartBezierCoin();
    void HideBezierCoin();

    // Grants a product bought in the shop; set m_iPurchaseSource first.
    void BuyIap(const stIap* row);

    // ---- Data

    static constexpr float kCoinRollSeconds = 0.3f;

    static inline KxScene* s_pNowScene = nullptr;
    static inline int s_iPrevSceneType = SCENE_NONE;
    static inline int s_iInputUnableCount = 0;
    static inline bool s_bChangeScene = false;  // a scene change or the quit is under way
    static inline float s_fTimeScale = 1.f;
    static inline bool s_bFixTimeScale = false;

    int m_iSceneType;
    int m_iSceneParam;
    std::unique_ptr<ParticleManager> m_pParticleManager;

    // Children of the scene: null until first use, and again once the scene has left.
    BezierCoin* m_pBezierCoin = nullptr;
    SeasonRewardPopup* m_pSeasonRewardPopup = nullptr;
    EventRewardPopup* m_pEventRewardPopup = nullptr;
    MessagePopup* m_pMessagePopup = nullptr;
    DailyFreePopup* m_pDailyFreePopup = nullptr;
    ShopPopup* m_pShopPopup = nullptr;
    IapPopup* m_pIapPopup = nullptr;
    SeasonIapPopup* m_pSeasonIapPopup = nullptr;
    ItemBuyPopup* m_pItemBuyPopup = nullptr;
    DailyRewardPopup* m_pDailyRewardPopup = nullptr;
    WeekDayPopup* m_pWeekDayPopup = nullptr;
    BankPopup* m_pBankPopup = nullptr;
    FreeBoostersPopup* m_pFreeBoostersPopup = nullptr;
    ReadyPopup* m_pReadyPopup = nullptr;
    QuitPopup* m_pQuitPopup = nullptr;
    engine::Sprite* m_pBgBlackSprite = nullptr;
    engine::Sprite* m_pLoadingImg = nullptr;
    GameUiButton* m_pCoinBtn = nullptr;
    engine::Sprite* m_pCoinIcon = nullptr;
    engine::Label* m_pCoinLabel = nullptr;
    engine::Label* m_pSeasonErrorLabel = nullptr;

    bool m_bBgBlackShow = false;
    bool m_bSeasonError = false;
    bool m_bCoinAction = false;
    int m_iRewardVideoType = 0;
    int m_iRewardVideoParam = 0;  // eVIDEO_PURPOSE
    int m_iCoin = 0;              // what the display is heading for
    int m_iShowCoin = 0;          // what it shows
    int m_iPurchaseSource = PURCHASE_NONE;
    int m_iCoinBtnShowCount = 0;

private:
    // False when no popup was open to take the key.
    bool PassBackKeyToPopup();
    void RemoveChildren();
    static void sApplyTimeScale();

    static inline engine::RefPtr<KxScene> s_NowSceneOwner;
    // Changes that overlap share one lock, which the last scene to open releases.
    static inline bool s_bChangeHoldsLock = false;
    static inline int s_iLoadingLockCount = 0;

    engine::SpriteFrameCache::Frames m_mapSpriteFrames;
    bool m_bLeaving = false;
    bool m_bBezierCoinStarted = false;
};

// The scene's popup, which is made and added on first use.
template <class SceneType, class PopupType>
PopupType* MakeOnce(SceneType* scene, PopupType*& popup, int layer) {
    if (!popup) popup = scene->template add<PopupType>(layer, scene);
    return popup;
}
