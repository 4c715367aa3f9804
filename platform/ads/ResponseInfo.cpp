/*
 * Builds the one-line text of a response, with the keywords joined by commas and the extra text
 * added when there is some.
 */
#include "platform/ads/ResponseInfo.h"

namespace bl {

std::string ResponseInfo::toString() const {
    std::string keys;
    for (const auto& k : keywords) keys += (keys.empty() ? "" : ",") + k;
    std::string text = "{ Response ID: " + responseId +
                       ", Adapter: local test network, Kind: " + std::string(adKindName(kind)) +
                       ", Ad unit: " + adUnitId + ", Keywords: [" + keys + "]";
    if (!extra.empty()) text += ", " + extra;
    return text + " }";
}

}  // namespace bl
