#pragma once

#include "engine/core/Ref.h"
#include "game/app/SavedState.h"

namespace logic::indicator {

// Turns the meters into the pet's state and demand about once a second, keeps the level meter in
// step with the experience, and holds the settings shared with the host's updater service (which
// is what makes the meters fall over time).
class IndicatorMonitor : public engine::Ref {
public:
    static constexpr double CRITICAL_POINT_VALUE = 13.0;
    static constexpr double SEVERE_POINT_VALUE = 51.0;
    static constexpr float DEFAULT_PARAM_SLEEP_COEFF = savedstate::SLEEP_COEFFICIENT.defaultValue;
    static constexpr double DEFAULT_PARAM_DECREASE_COEFF_PER_SECOND = 0.002;
    static constexpr int DEFAULT_SERVICE_UPDATE_PERIOD = savedstate::SERVICE_UPDATE_PERIOD.defaultValue;
    static constexpr int UPDATE_PRIORITY = -254;

    static constexpr const char* SETTING_KEY_IS_CHARACTER_SLEEPING = savedstate::IS_CHARACTER_SLEEPING.name;
    static constexpr const char* SETTING_KEY_RESTROOM_WANT = savedstate::RESTROOM_WANT.name;
    static constexpr const char* SETTING_KEY_SLEEP_COEFF = savedstate::SLEEP_COEFFICIENT.name;
    static constexpr const char* SETTING_KEY_SERVICE_UPDATE_PERIOD = savedstate::SERVICE_UPDATE_PERIOD.name;

    // getCharacterState()
    static constexpr int STATE_FINE = 0;
    static constexpr int STATE_NEEDY = 1;
    static constexpr int STATE_CRITICAL = 2;
    // getCharacterDemand()
    static constexpr int DEMAND_NONE = 0;
    static constexpr int DEMAND_WASH = 1;
    static constexpr int DEMAND_TOILET = 2;
    static constexpr int DEMAND_HUNGRY = 3;
    static constexpr int DEMAND_TIRED = 4;
    static constexpr int DEMAND_BORED = 5;
    static constexpr int DEMAND_SICK = 6;

    static IndicatorMonitor* shared();
    // Loads the sleeping flag.
    bool init();
    ~IndicatorMonitor() override;

    // Ticks with the engine's scheduler from now on.
    void startMonitoring();
    // Refreshes on the first frame after a little more than a second.
    void update(float dt);

    void checkIndicators();
    // Fine, needy or critical as of the last refresh (refreshing first when one is due).
    int getCharacterState();
    int getCharacterDemand();

    bool isCharacterSleeping() const { return sleeping_; }
    void setIsCharacterSleeping(bool sleeping);
    // From the store each time: the updater service sets it.
    bool isCharacterWantsRestroom() const;
    void setIsCharacterWantsRestroom(bool wantsRestroom);
    float getSleepCoefficient() const;
    void setSleepCoefficient(float coefficient);
    int getServiceUpdatePeriod() const;
    void setServiceUpdatePeriod(int milliseconds);

private:
    void refresh();
    void updateLevelProgress();

    double elapsed_ = 0;
    int state_ = STATE_FINE;
    bool sleeping_ = false;
};

}  // namespace logic::indicator
