#pragma once

#include <string>

// What a customer's reward three times over spends, which other features keep: the day's allowance of ad rewards
// (the customers' settings) and the TV house's tickets. The town answers, from its registration on.
class ICustomerBoosts {
public:
    static const ICustomerBoosts* Current() { return current; }
    static void Answer(const ICustomerBoosts& boosts) { current = &boosts; }

    virtual bool HasAdCount() const = 0;
    // Takes one of the day's allowance, if one is left.
    virtual bool UseAdCount() const = 0;
    // The ad unit that the rewarded ads of customers play.
    virtual std::string AdUnitName() const = 0;
    // Spends a ticket, if the player has one.
    virtual bool UseTicket() const = 0;

protected:
    ~ICustomerBoosts() = default;

private:
    static inline const ICustomerBoosts* current = nullptr;
};
