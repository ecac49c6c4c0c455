/*
 * Builds the form body that describes the device, its graphics and a few fixed feature flags.
 * Write lists the fields after the common ones, and GetPostData then filters the finished text as
 * a whole, not value by value. The filter therefore has to let through whatever the keys and the
 * form's own syntax are made of.
 */
#include "services/statistics/statistic_event_capabilities.h"

#include "engine/base/enum_names.h"

#include <algorithm>

namespace game {
namespace {

// Besides letters and digits, '&' and '=' must stay because they separate the fields, and '_'
// because the keys contain it. A new key may use only characters from this list, or it would reach
// the server changed.
bool IsPlain(char character)
{
    constexpr std::string_view Plain = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.&=_-";
    return Plain.find(character) != std::string_view::npos;
}

} // namespace

std::string StatisticEventCapabilities::GetPostData() const
{
    std::string body = BaseStatisticEvent::GetPostData();
    // This must come before the erasing, which drops commas: "4,5" becomes "4.5" here, but would
    // otherwise shrink to "45".
    std::ranges::replace(body, ',', '.');
    // Spaces and brackets go too, so "Mali (TM) G76" is sent as "MaliTMG76". Bytes of non-ASCII
    // characters are not in the list either, so such a character vanishes whole and leaves no
    // broken half.
    std::erase_if(body, std::not_fn(IsPlain));
    return body;
}

// The constants are what OpenGL ES 3.0 promises on every device, and 0 for what it cannot tell.
void StatisticEventCapabilities::Write(FormBody& body) const
{
    const engine::GraphicsInfo& graphics = device.graphics;
    BaseStatisticEvent::Write(body);
    body.Add("device_model", device.model).Add("device_type", device.type);
    body.Add("operating_system", device.operatingSystem).Add("system_memory_size", device.memoryMegabytes);
    body.Add("battery_level", device.batteryLevel).Add("battery_status", engine::EnumName(device.batteryStatus));
    body.Add("resolution_width", device.resolution.x).Add("resolution_height", device.resolution.y);
    body.Add("copy_texture_support", "Basic");
    body.Add("device_name", device.name).Add("device_unique_identifier", device.uniqueIdentifier);
    body.Add("graphics_device_id", 0).Add("graphics_device_name", graphics.name);
    body.Add("graphics_device_type", "OpenGLES3").Add("graphics_device_vendor", graphics.vendor);
    body.Add("graphics_device_vendor_id", 0).Add("graphics_device_version", graphics.version);
    body.Add("graphics_memory_size", 0).Add("graphics_multi_threaded", 0).Add("graphics_shader_level", 30);
    body.Add("graphics_uv_starts_at_top", 0).Add("has_dynamic_uniform_array_indexing_in_fragment_shaders", 1);
    body.Add("has_hidden_surface_removal_on_gpu", 0).Add("has_mip_max_level", 1);
    body.Add("max_cubemap_size", graphics.maxCubemapSize).Add("max_texture_size", graphics.maxTextureSize);
    body.Add("min_constant_buffer_offset_alignment", 0).Add("npot_support", "Full");
    body.Add("operating_system_family", device.operatingSystemFamily);
    body.Add("processor_count", device.processorCount).Add("processor_frequency", device.processorMegahertz);
    body.Add("processor_type", device.processorType).Add("supported_render_target_count", graphics.renderTargetCount);
    body.Add("supports_2d_array_textures", 1).Add("supports_32bits_index_buffer", 1);
    body.Add("supports_3d_render_textures", 1).Add("supports_3d_textures", 1);
    body.Add("supports_async_compute", 0).Add("supports_async_gpu_readback", 0);
    // The cast sends the flag as 0 or 1, like the constant flags around it.
    body.Add("supports_audio", int(supports_audio)).Add("supports_compute_shaders", 0);
    body.Add("supports_cubemap_array_textures", 0).Add("supports_graphics_fence", 1);
    body.Add("supports_hardware_quad_topology", 0).Add("supports_instancing", 1);
    body.Add("supports_location_service", 0).Add("supports_mip_streaming", 0);
    body.Add("supports_motion_vectors", 0).Add("supports_multisample_auto_resolve", 0);
    body.Add("supports_multisampled_textures", 0).Add("supports_raw_shadow_depth_sampling", 1);
    body.Add("supports_separated_render_targets_blend", 0).Add("supports_set_constant_buffer", 0);
    body.Add("supports_shadows", 1).Add("supports_sparse_textures", 0);
    body.Add("supports_texture_wrap_mirror_once", 0).Add("uses_reversed_z_buffer", 0);
    // This and supports_audio are not part of DeviceInfo: whoever makes the event sets them, or
    // else they go out as 0.
    body.Add("available_memory", available_memory);
}

} // namespace game
