#pragma once

// Answers the customers' boosted rewards with the customers' settings and the TV house's. Once, as the town's types
// are registered.
void AnswerCustomerBoosts();
